-- A steel locker that stands open. What is in it is a model of its own.

local shelves = require("_parts").LOCKER_SHELVES

local WIDTH, HEIGHT, DEPTH = 0.95, 2.2, 0.6
local PAINT = "#58A8A2"

local door = shape.group { at = { WIDTH / 2, 0, DEPTH / 2 }, turn = -62,
  shape.box { on = { 0.19, 0.2, 0 }, size = { 0.38, HEIGHT - 0.3, 0.04 }, color = PAINT },
  shape.row { at = { 0.19, 1.8, 0 }, count = 3, step = { 0, 0.09, 0 }, shape.box { size = { 0.24, 0.035, 0.06 }, color = palette.iron } },
  shape.box { at = { 0.32, 1.15, 0 }, size = { 0.04, 0.2, 0.1 }, color = palette.brass },
}

return shape.model { color = PAINT, occlusion = 0.5,
  shape.box { on = { 0, 0, 0.03 - DEPTH / 2 }, size = { WIDTH, HEIGHT, 0.06 }, color = "#DCE6DC" },
  shape.mirror { shape.box { on = { WIDTH / 2, 0, 0 }, size = { 0.06, HEIGHT, DEPTH } }, door },
  shape.box { on = { 0, HEIGHT - 0.08, 0 }, size = { WIDTH + 0.14, 0.14, DEPTH + 0.08 }, bevel = 0.03, color = palette.brass },
  shape.box { on = { 0, 0, 0 }, size = { WIDTH + 0.08, shelves[1], DEPTH + 0.02 }, color = palette.iron },
  shape.each(2, function(i) return shape.box { on = { 0, shelves[i + 1] - 0.05, 0 }, size = { WIDTH, 0.05, DEPTH - 0.04 } } end),
}
