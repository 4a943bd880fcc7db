-- What the rows of crops share.

local parts = {}

--- A ridge of soil, 3.2 long along X, with `count` of `plant` on it.
function parts.crop_row(count, plant)
  return shape.model { sway = 0.4, occlusion = 0.7,
    shape.box { on = { 0, -0.15, 0 }, size = { 3.3, 0.3, 0.9 }, taper = { 0.95, 0.6 }, bevel = 0.06, rough = 0.02, color = palette.soil },
    shape.row { at = { 0, 0.14, 0 }, count = count, step = { 3 / count, 0, 0 }, function(_, roll)
      return plant { turn = roll(180), scale = roll(0.85, 1.15) }
    end },
  }
end

return parts
