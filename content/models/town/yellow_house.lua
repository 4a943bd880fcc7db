local parts = require "_parts"

return parts.dwelling { walls = "#FBDD96", roof = parts.slate, shutters = palette.roof }
