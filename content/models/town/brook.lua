local plan = require "locations/millbrook/_plan"

local brook = plan.brook

return shape.model { occlusion = 0, shadows = false,
  shape.water { from = { brook.x - 1.7, brook.from }, to = { brook.x + 1.7, brook.to }, step = 0.85, level = brook.level, depth = 0.8,
    height = function(x) return brook.level - 0.9 * curve.ease(1.9, 0.4, math.abs(x - brook.x)) end },
}
