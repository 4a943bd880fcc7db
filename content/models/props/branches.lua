-- A few fallen branches, lying across each other.
local function branch(color, ...) return shape.tube { radius = { 0.07, 0.035 }, sides = 5, color = color, ... } end
local function twig(...) return shape.tube { radius = { 0.035, 0.015 }, sides = 4, ... } end

return shape.model { color = palette.wood,
  branch(palette.wood, { -0.5, 0.06, -0.2 }, { -0.05, 0.08, -0.05 }, { 0.5, 0.05, -0.12 }),
  branch(palette.wood_light, { -0.3, 0.06, 0.4 }, { 0.02, 0.19, 0 }, { 0.2, 0.1, -0.45 }),
  branch(palette.wood, { 0.45, 0.06, 0.3 }, { 0.1, 0.12, 0.2 }, { -0.4, 0.24, 0.08 }),
  twig({ 0.15, 0.07, -0.08 }, { 0.36, 0.24, 0.04 }),
  twig({ 0.02, 0.19, 0 }, { -0.16, 0.36, -0.2 }),
}
