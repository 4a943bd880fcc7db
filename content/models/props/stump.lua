local trees = require "models/trees/_parts"

return shape.model {
  shape.lathe { { 0.42, -0.1 }, { 0.35, 0.55 }, { 0.3, 0.57, palette.wood_light }, { 0.16, 0.57, palette.straw }, color = palette.bark, jitter = 0.05 },
  trees.roots(0.27),
}
