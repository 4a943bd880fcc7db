-- The sludge tank of the Works' line: a squat round tank, 1.7 across and 2.3 high, on four feet, with
-- a sight glass on its front (+Z) that shows the sludge, a hatch on top and the pipe from the line.

local body, trim = palette.machine, palette.shade(palette.machine, 0.72)
local RADIUS, HEIGHT = 0.8, 1.8

return shape.model { occlusion = 0.6,
  shape.each(4, function(i)
    local angle = math.rad(45 + 90 * i)
    return shape.beam { from = { math.cos(angle) * 0.6, 0, math.sin(angle) * 0.6 }, to = { math.cos(angle) * 0.6, 0.35, math.sin(angle) * 0.6 },
      size = { 0.1, 0.1 }, color = palette.iron }
  end),
  shape.lathe { sides = 12, color = body,
    { 0.5, 0.3, trim }, { RADIUS, 0.42, body }, { RADIUS, 0.3 + HEIGHT }, { RADIUS * 0.6, 0.45 + HEIGHT }, { 0.3, 0.5 + HEIGHT } },
  shape.ring { at = { 0, 0.9, 0 }, radius = RADIUS + 0.02, thickness = 0.07, sides = 12, color = palette.brass },
  shape.ring { at = { 0, 1.7, 0 }, radius = RADIUS + 0.02, thickness = 0.07, sides = 12, color = palette.brass },
  -- The sight glass, half full of sludge.
  shape.box { at = { 0, 1.25, RADIUS }, size = { 0.24, 0.9, 0.06 }, bevel = 0.02, color = palette.iron },
  shape.box { at = { 0, 1.3, RADIUS + 0.03 }, size = { 0.14, 0.7, 0.04 }, color = palette.glass },
  shape.box { at = { 0, 1.12, RADIUS + 0.05 }, size = { 0.14, 0.34, 0.04 }, color = palette.foul_water, material = "glow" },
  shape.cylinder { on = { 0, 0.5 + HEIGHT, 0 }, radius = 0.32, height = 0.1, sides = 10, color = palette.brass },
  shape.box { on = { 0.12, 0.6 + HEIGHT, 0 }, size = { 0.3, 0.06, 0.06 }, color = palette.iron },
  shape.tube { { -0.2, 2.2, -0.5 }, { -0.2, 2.6, -0.9 }, { -0.2, 2.6, -1.3 }, radius = 0.1, steps = 3, sides = 6, color = palette.iron },
  -- A drain cock at its foot.
  shape.tube { { 0.5, 0.5, 0.55 }, { 0.75, 0.45, 0.75 }, radius = 0.06, sides = 6, color = palette.steel },
  shape.box { at = { 0.78, 0.52, 0.78 }, size = { 0.16, 0.04, 0.04 }, color = palette.red },
}
