-- 9 wide and 5 deep, with a clock tower that stands 1.3 proud of its front.

local building, parts = require "models/buildings/_parts", require "_parts"

local TOWER, TOP = 2.8, 6.6

local clock = shape.group { at = { 0, 5.4, TOWER / 2 },
  shape.cylinder { turn = { 90, 0, 0 }, radius = 0.85, height = 0.1, sides = 12, color = palette.brass },
  shape.cylinder { turn = { 90, 0, 0 }, radius = 0.7, height = 0.13, sides = 12, color = palette.white, material = "glow" },
  shape.beam { from = { 0, 0, 0.16 }, to = { 0.3, 0.25, 0.16 }, size = 0.08, color = palette.iron },
  shape.beam { from = { 0, 0, 0.16 }, to = { -0.42, 0.4, 0.16 }, size = 0.06, color = palette.iron },
}

local tower = shape.group { at = { 0, 0, 2.4 },
  shape.box { on = { 0, 0, 0 }, size = { TOWER, TOP, TOWER }, color = "#EBD9B8", jitter = 0 },
  shape.row { at = { 0, 4.75, 0 }, count = 2, step = { 0, 3.7, 0 }, shape.box { size = { TOWER + 0.3, 0.24, TOWER + 0.3 }, color = palette.stone_light } },
  shape.radial { count = 4,
    shape.box { on = { TOWER / 2 - 0.1, 0, TOWER / 2 - 0.1 }, size = { 0.4, TOP, 0.4 }, color = palette.stone_light },
    shape.box { on = { 1.1, TOP, 1.1 }, size = { 0.25, 1.4, 0.25 }, color = palette.wood_dark },
    clock,
  },
  shape.lathe { { 0.55, 0 }, { 0.4, 0.25 }, { 0.3, 0.75 }, { 0, 0.9 }, at = { 0, TOP + 0.45, 0 }, color = palette.brass },
  shape.lathe { { 2.5, 0 }, { 2.45, 0.15 }, { 1.1, 1.1 }, { 0.08, 3.2, palette.brass }, { 0.2, 3.4, palette.brass }, { 0, 3.9 },
    at = { 0, TOP + 1.35, 0 }, sides = 4, color = parts.moss },
  parts.entrance({ 0, 0, TOWER / 2 }, palette.machine),
  building.window { at = { 0, 3.7, TOWER / 2 } },
}

return shape.model { occlusion = 0.5,
  building.walls { width = 5, length = 9, height = 3.9, rise = 2.1, turn = 90 },
  building.roof { at = { 0, 3.9, 0 }, width = 5, length = 9, rise = 2.1, turn = 90, tile = 1.25 },
  shape.mirror {
    shape.radial { count = 2, building.window { at = { 3, 2, 2.5 }, scale = { 1.2, 1.6, 1 }, shutters = palette.machine } },
    building.flower_box { at = { 3, 1.05, 2.5 } },
    building.window { at = { 4.5, 2, 0 }, turn = 90, scale = { 1.2, 1.6, 1 } },
  },
  tower,
}
