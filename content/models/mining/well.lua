-- A round stone well with a tiled roof, a windlass and a bucket.
local buildings = require "models/buildings/_parts"

return shape.model { color = palette.wood,
  shape.lathe { { 0.92, -0.1 }, { 0.84, 0.62 }, { 0.62, 0.62 }, { 0.62, 0.4 }, sides = 9, smooth = 0, jitter = 0.08, color = palette.stone },
  shape.radial { count = 9, function(_, roll)
    return shape.box { on = { 0, 0.6, 0.76 }, size = { 0.58, 0.17, 0.34 }, rough = 0.015, color = palette.shade(palette.stone_light, roll(0.9, 1.05)) }
  end },
  shape.cylinder { at = { 0, 0.45, 0 }, radius = 0.64, height = 0.08, sides = 9, color = palette.water },

  shape.mirror { shape.box { on = { 0.8, 0.7, 0 }, size = { 0.16, 1.6, 0.18 } } },
  buildings.roof { at = { 0, 2, 0 }, turn = 90, width = 1.1, rise = 0.42, length = 1.6, eaves = 0.2 },

  shape.group { at = { 0, 1.55, 0 }, turn = { 0, 0, 90 },
    shape.cylinder { at = { 0, -0.8, 0 }, radius = 0.08, height = 1.6, sides = 6, color = palette.wood_light },
    shape.cylinder { at = { 0, -0.2, 0 }, radius = 0.13, height = 0.4, sides = 6, color = palette.rope },
  },
  shape.tube { { 0.85, 1.55, 0 }, { 1, 1.55, 0 }, { 1, 1.28, 0.1 }, { 1.2, 1.28, 0.1 }, radius = 0.03, sides = 4, color = palette.iron },
  shape.box { on = { 0, 1.15, 0.12 }, size = { 0.03, 0.4, 0.03 }, color = palette.rope },
  shape.cylinder { at = { 0, 0.9, 0.12 }, radius = 0.14, top = 0.19, height = 0.28, sides = 7, color = palette.machine },
}
