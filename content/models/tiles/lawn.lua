local parts = require "_parts"

return parts.model(parts.sheet(4 / 3, function(x, z) return parts.turf(x, z, 11) end))
