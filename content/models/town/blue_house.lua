local parts = require "_parts"

return parts.dwelling { walls = "#C4E0EE", roof = palette.roof, shutters = "#4C78BC" }
