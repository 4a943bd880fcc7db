-- The low hatch in the hall's front by the loading yard, through which the trash robots come and go:
-- a steel frame with warning stripes, the dark way in, the shutter rolled up above it, a lamp and a
-- plate on the ground. It faces +Z, with its back on z = 0 against the wall.

local WIDTH, HEIGHT = 1.5, 1.45
local FRAME = 0.14

local stripes = shape.each(6, function(i)
  local x = -WIDTH / 2 + (i - 0.5) * WIDTH / 6
  return shape.box { at = { x, HEIGHT + FRAME / 2, 0.17 }, turn = { 0, 0, 35 }, size = { 0.1, FRAME * 1.2, 0.02 }, color = palette.black }
end)

return shape.model { occlusion = 0.8,
  -- The way in, dark, and the frame round it.
  shape.box { on = { 0, 0, 0.02 }, size = { WIDTH, HEIGHT, 0.04 }, color = "#1C2124" },
  shape.mirror {
    shape.box { on = { -WIDTH / 2 - FRAME / 2, 0, 0.08 }, size = { FRAME, HEIGHT + FRAME, 0.16 }, color = palette.iron },
  },
  shape.box { on = { 0, HEIGHT, 0.08 }, size = { WIDTH + 2 * FRAME, FRAME, 0.16 }, color = palette.brass },
  stripes,
  -- The shutter, rolled up in its box over the frame.
  shape.box { on = { 0, HEIGHT + FRAME, 0.12 }, size = { WIDTH + 0.2, 0.26, 0.24 }, bevel = 0.03, color = palette.machine },
  shape.box { at = { 0, HEIGHT + 0.02, 0.12 }, size = { WIDTH - 0.04, 0.05, 0.06 }, color = palette.steel },
  -- The lamp that shows the way is in use, and the plate that the wheels run over.
  shape.cylinder { at = { WIDTH / 2 + 0.2, HEIGHT + 0.05, 0.1 }, radius = 0.07, height = 0.08, sides = 6, color = palette.iron },
  shape.cylinder { at = { WIDTH / 2 + 0.2, HEIGHT + 0.12, 0.1 }, radius = 0.055, height = 0.08, sides = 6, material = "glow", color = palette.orange },
  shape.box { on = { 0, 0, 0.45 }, size = { WIDTH + 0.3, 0.03, 0.9 }, color = palette.stone_dark },
  shape.row { count = 5, step = { 0.3, 0, 0 }, shape.box { on = { 0, 0.03, 0.45 }, size = { 0.04, 0.015, 0.8 }, color = palette.steel } },
}
