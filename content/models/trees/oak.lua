local parts = require "_parts"

return shape.model { material = "foliage", parts.broad_tree(parts.green), sway = 0.6 }
