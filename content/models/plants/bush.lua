local parts = require "_parts"

return shape.model { parts.bush(), sway = 0.2 }
