-- A bin that has spilt its bottles and cans.

local parts = require "_parts"

local COLORS = { palette.red, "#58B5D8", palette.yellow, "#4FA860", palette.orange }

return shape.model { jitter = 0.06,
  parts.mound(1.8),
  shape.lathe { { 0.27, 0 }, { 0.3, 0.25, palette.iron }, { 0.32, 0.3 }, { 0.35, 0.72, palette.iron }, { 0.38, 0.78, palette.black }, { 0.28, 0.6 },
    at = { -0.1, 0.2, -0.55 }, turn = { 58, 10, 0 }, sides = 8, rough = 0.015, color = palette.steel },
  shape.scatter { at = { 0.05, 0.05, 0.2 }, count = 8, radius = 0.7, function(i)
    local piece = i % 2 == 0 and parts.can or parts.bottle
    return piece(COLORS[1 + i % #COLORS]) { scale = 1.15 }
  end },
}
