local plan = require "_plan"

local function flame(x, height)
  return shape.lathe { { 0.08, 0 }, { 0.17, height * 0.3 }, { 0, height }, at = { x, 0.24, 0.2 }, sides = 5,
    color = { palette.yellow, "#FF7A2E" }, material = "glow" }
end

return shape.model { color = palette.stone_light, jitter = 0.05, occlusion = 0.6, shadows = false,
  shape.box { on = { 0, 0, 0.15 }, size = { 2.3, 0.14, 1.1 }, bevel = 0.04, color = palette.stone },
  shape.box { on = { 0, 0, -0.25 }, size = { 1.3, 1.3, 0.2 }, color = "#3A2C28" },
  shape.mirror {
    shape.row { at = { 0.78, 0.72, 0 }, count = 3, step = { 0, 0.39, 0 }, shape.box { size = { 0.46, 0.39, 0.75 }, bevel = 0.05, rough = 0.015 } },
  },
  shape.box { on = { 0, 1.3, 0.03 }, size = { 2.3, 0.2, 0.92 }, bevel = 0.04, color = palette.wood },
  shape.box { on = { 0, 1.5, -0.1 }, size = { 1.7, plan.wall + plan.rise - 1.5, 0.6 }, taper = { 0.65, 1 }, bevel = 0.05 },
  shape.mirror { shape.tube { { -0.42, 0.2, 0.05 }, { 0.36, 0.26, 0.36 }, radius = 0.08, sides = 6, color = palette.bark } },
  flame(0, 0.7), flame(-0.2, 0.45), flame(0.21, 0.52),
  require("models/storage/_parts").jar(palette.blue) { at = { 0.85, 1.5, 0.33 } },
}
