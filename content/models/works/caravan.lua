-- Ilya's caravan, where he lives by the Works: a rounded van on two wheels with a striped awning
-- over its door on the +Z side, a stove pipe, and a tow bar to -X.

local LENGTH, WIDTH, HEIGHT = 4.6, 2.2, 2.1
local BODY, TRIM = "#EFE2C4", palette.machine

return shape.model { occlusion = 0.5,
  shape.box { on = { 0, 0.55, 0 }, size = { LENGTH, HEIGHT, WIDTH }, bevel = 0.45, color = BODY },
  shape.box { on = { 0, 0.5, 0 }, size = { LENGTH + 0.02, 0.45, WIDTH + 0.02 }, bevel = 0.12, color = TRIM },
  shape.box { on = { 0, 0.55 + HEIGHT - 0.1, 0 }, size = { LENGTH - 0.6, 0.2, WIDTH - 0.5 }, bevel = 0.06, color = palette.stone_light },
  -- Windows on both sides and the front, and a door on the +Z side.
  shape.mirror { shape.box { at = { 1.4, 1.7, WIDTH / 2 }, size = { 0.9, 0.6, 0.1 }, bevel = 0.08, color = { "#FFC35E", "#FFECB0" }, material = "glow" } },
  shape.box { at = { 0, 1.7, -WIDTH / 2 }, size = { 1.6, 0.6, 0.1 }, bevel = 0.08, color = palette.glass },
  shape.box { at = { -LENGTH / 2, 1.75, 0 }, size = { 0.1, 0.6, 1.2 }, bevel = 0.06, color = palette.glass },
  shape.box { on = { 0.1, 0.6, WIDTH / 2 }, size = { 0.8, 1.7, 0.1 }, bevel = 0.04, color = palette.wood },
  shape.blob { at = { 0.4, 1.45, WIDTH / 2 + 0.06 }, size = 0.08, detail = 1, color = palette.brass },
  shape.box { on = { 0.1, 0, WIDTH / 2 + 0.35 }, size = { 0.8, 0.3, 0.5 }, bevel = 0.04, color = palette.wood_dark },
  -- The awning, on two poles.
  shape.row { at = { 0.1, 2.45, WIDTH / 2 + 0.65 }, count = 6, step = { 0.45, 0, 0 }, function(i)
    return shape.beam { from = { 0, 0, -0.75 }, to = { 0, -0.35, 0.75 }, size = { 0.45, 0.04 }, color = i % 2 == 0 and palette.white or palette.orange }
  end },
  shape.mirror { shape.cylinder { at = { 1.3, 0, WIDTH / 2 + 1.35 }, radius = 0.04, height = 2.1, sides = 4, color = palette.iron } },
  -- Wheels, the tow bar and its prop, and the stove pipe.
  shape.each(2, function(i)
    return shape.cylinder { at = { 0.4, 0.42, (i - 1.5) * (WIDTH - 0.1) }, turn = { 90, 0, 0 }, radius = 0.42, height = 0.22, sides = 10,
      color = palette.black }
  end),
  shape.beam { from = { -LENGTH / 2 + 0.2, 0.55, 0 }, to = { -LENGTH / 2 - 1, 0.45, 0 }, size = { 0.12, 0.12 }, color = palette.iron },
  shape.cylinder { at = { -LENGTH / 2 - 0.95, 0, 0 }, radius = 0.06, height = 0.45, sides = 4, color = palette.iron },
  shape.cylinder { at = { 1.6, 0.5 + HEIGHT, -0.5 }, radius = 0.1, height = 0.7, sides = 6, color = palette.iron },
  shape.cone { at = { 1.6, 1.2 + HEIGHT, -0.5 }, radius = 0.2, height = 0.15, sides = 6, color = palette.iron },
}
