-- The slag skip of the Works' line: an open steel bin, 1.8 long, 1.3 deep and 1.3 high, that widens
-- to its rim, on wheels, heaped with slag.

local body, trim = palette.machine, palette.shade(palette.machine, 0.72)

return shape.model { occlusion = 0.6,
  shape.mirror { shape.group { color = palette.iron,
    shape.cylinder { at = { 0.6, 0.18, 0.4 }, turn = { 0, 0, 90 }, radius = 0.18, height = 0.12, sides = 8 },
    shape.cylinder { at = { 0.6, 0.18, -0.4 }, turn = { 0, 0, 90 }, radius = 0.18, height = 0.12, sides = 8 },
  } },
  shape.box { on = { 0, 0.2, 0 }, size = { 1.5, 1.0, 1.0 }, taper = { 1.2, 1.25 }, bevel = 0.05, color = body },
  shape.box { on = { 0, 1.18, 0 }, size = { 1.86, 0.08, 1.3 }, bevel = 0.02, color = palette.brass },
  shape.box { on = { 0, 1.2, 0 }, size = { 1.6, 0.04, 1.05 }, color = palette.black },
  shape.blob { at = { 0, 1.18, 0 }, size = { 1.5, 0.5, 1.0 }, cut = 0.5, detail = 2, seed = 4, color = { palette.stone_dark, palette.rust } },
  shape.scatter { count = 5, radius = 0.5, seed = 7, at = { 0, 1.3, 0 },
    shape.blob { size = 0.22, detail = 1, color = palette.stone_dark } },
  -- Ribs down its sides, and a warning stripe across its front (+Z).
  shape.mirror { shape.row { at = { 0.8, 0.7, 0 }, count = 3, step = { 0, 0, 0.4 }, shape.box { size = { 0.06, 0.9, 0.08 }, color = trim } } },
  shape.box { at = { 0, 0.85, 0.6 }, size = { 1.3, 0.16, 0.04 }, color = palette.yellow },
  shape.row { at = { 0, 0.85, 0.63 }, count = 5, step = { 0.26, 0, 0 }, shape.box { size = { 0.1, 0.16, 0.02 }, turn = { 0, 0, 30 }, color = palette.black } },
}
