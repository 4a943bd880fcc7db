local parts = require "_parts"

return shape.model { parts.blades(7, 0.4, 0.13), occlusion = 0, shadows = false, sway = 0.6 }
