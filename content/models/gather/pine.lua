local parts = require "_parts"
local trees = require "models/trees/_parts"

return shape.model { material = "foliage", sway = 0.4,
  parts.pine_trunk(),
  shape.each(5, function(tier)
    local reach = 1.5 - 0.22 * tier
    return shape.radial { at = { 0, 2.1 + 0.72 * tier, 0 }, count = 4, turn = tier * 50, color = palette.bark,
      shape.tube { { 0, 0.3, 0 }, { 0, 0.2, reach * 0.5 }, { 0.1, 0.1, reach * 0.85 }, radius = { 0.07, 0 }, sides = 3 },
    }
  end),
  shape.joint "Leaves" { trees.tiers { count = 4, bottom = 2.6, top = 7.2, radius = 1.8, sides = 8 } },
}
