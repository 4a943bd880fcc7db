-- A small orchard tree in blossom.

local parts = require "_parts"

return shape.model { material = "foliage", parts.broad_tree { "#E27FA2", "#F9B0C6", "#FFE3EA" }, scale = 0.72, sway = 0.6, occlusion = 0.7 }
