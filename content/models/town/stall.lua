-- A market stall, 3 wide and 2 deep.

local parts = require "_parts"

local WARES = { palette.red, palette.orange, palette.leaf_light }

return shape.model { occlusion = 0.5, color = palette.wood,
  shape.box { on = { 0, 0, 0.5 }, size = { 2.7, 0.8, 0.8 }, bevel = 0.03 },
  shape.box { on = { 0, 0.8, 0.5 }, size = { 2.95, 0.08, 1 }, color = palette.wood_light },
  shape.mirror { color = palette.wood_dark,
    shape.box { on = { 1.38, 0, 0.9 }, size = { 0.11, 2.3, 0.11 } },
    shape.box { on = { 1.38, 0, -0.9 }, size = { 0.11, 2.7, 0.11 } },
  },
  parts.awning { at = { 0, 2.75, -1.05 }, width = 3.2, reach = 2.3, color = palette.machine },
  shape.row { at = { 0, 0.98, 0.55 }, count = #WARES, step = { 0.88, 0, 0 }, function(i)
    return shape.group { turn = { 14, 0, 0 },
      shape.box { size = { 0.72, 0.2, 0.62 }, taper = 1.1 },
      shape.scatter { at = { 0, 0.16, 0 }, count = 5, radius = 0.28, shape.blob { size = 0.26, detail = 1, smooth = 0.7, color = WARES[i] } },
    }
  end },
}
