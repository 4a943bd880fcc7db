-- What the buildings share. Doors, windows and frames face +Z, with their backs on z = 0.

local parts = {}

local TILE_WIDTH, TILE_LENGTH = 0.72, 0.66

--- A tiled roof with its ridge along Z, over walls `width` apart whose tops are at y = 0. `tile`
--- makes its tiles that many times as large, and so fewer.
function parts.roof(given)
  local eaves, color = given.eaves or 0.45, given.color or palette.roof
  local pitch = math.atan(given.rise, given.width / 2)
  local slope = (given.width / 2 + eaves) / math.cos(pitch)
  local length = given.length + 2 * eaves
  local tile = given.tile or 1
  local rows, columns = math.ceil(slope / (TILE_LENGTH * tile)), math.ceil(length / (TILE_WIDTH * tile))

  local tiles = shape.each(rows * columns, function(i, roll)
    local row, column = (i - 1) // columns, (i - 1) % columns
    return shape.box {
      at = { (row + 0.55) * slope / rows + roll(0.04), 0.15, (column + 0.5) * length / columns - length / 2 },
      size = { slope / rows * 1.2, 0.08, length / columns * 0.97 },
      turn = { roll(1.5), roll(2), 8 + roll(1.5) },
      color = palette.shade(palette.mix(color, palette.orange, roll(0, 0.22)), roll(0.95, 1.08)),
    }
  end)
  local verge = shape.box { size = { slope + 0.05, 0.26, 0.14 }, color = palette.wood_dark }

  return shape.group { at = given.at, turn = given.turn,
    shape.mirror { at = { 0, given.rise, 0 },
      shape.group { turn = { 0, 0, -math.deg(pitch) },
        tiles,
        shape.box { at = { slope / 2, 0.04, 0 }, size = { slope, 0.1, length - 0.1 }, color = palette.wood_dark },
        shape.row { at = { slope / 2, 0, 0 }, count = 2, step = { 0, 0, length }, verge },
      },
    },
    shape.tube { { 0, 0, -length / 2 - 0.12 }, { 0, -0.03, 0 }, { 0, 0, length / 2 + 0.12 },
      at = { 0, given.rise + 0.16, 0 }, radius = 0.17, color = palette.shade(color, 0.88) },
  }
end

--- Plastered walls on a stone footing, with a gable at each end along Z and timber at the corners.
function parts.walls(given)
  local x, height, length = given.width / 2, given.height, given.length
  local frame = shape.group { color = palette.wood_dark,
    shape.box { at = { 0, height, 0 }, size = { given.width, 0.2, 0.14 } },
    shape.mirror { shape.box { on = { x - 0.05, 0, -0.05 }, size = { 0.24, height, 0.24 }, rough = 0.012 } },
  }
  return shape.group { at = given.at, turn = given.turn,
    shape.extrusion { { -x, 0 }, { x, 0 }, { x, height }, { 0, height + given.rise }, { -x, height },
      depth = length, color = given.color or palette.plaster, jitter = 0 },
    shape.box { on = { 0, -0.4, 0 }, size = { given.width + 0.24, 0.85, length + 0.24 }, bevel = 0.07, color = palette.stone },
    shape.radial { count = 2, frame { at = { 0, 0, length / 2 } } },
  }
end

--- A lit window with a cross, centred on the origin. `shutters` is their colour.
function parts.window(given)
  return shape.group { at = given.at, turn = given.turn, scale = given.scale,
    shape.box { size = { 0.86, 0.96, 0.12 }, color = palette.wood_dark },
    shape.box { size = { 0.68, 0.78, 0.14 }, color = { "#FFC35E", "#FFECB0" }, material = "glow" },
    shape.box { size = { 0.06, 0.8, 0.18 }, color = palette.wood_dark },
    shape.box { size = { 0.7, 0.06, 0.17 }, color = palette.wood_dark },
    given.shutters and shape.mirror {
      shape.box { at = { 0.6, 0, 0.08 }, size = { 0.34, 0.92, 0.06 }, turn = -12, color = given.shutters },
    } or {},
  }
end

function parts.flower_box(given)
  return shape.group { at = given.at, turn = given.turn,
    shape.box { at = { 0, 0, 0.16 }, size = { 0.95, 0.2, 0.26 }, taper = 1.1, color = palette.wood },
    shape.blob { at = { 0, 0.14, 0.18 }, size = { 1.1, 0.3, 0.36 }, detail = 1, color = palette.leaf },
    shape.row { at = { 0, 0.24, 0.27 }, count = 3, step = { 0.3, 0, 0 }, function(i, roll)
      return shape.blob { at = { 0, roll(0.04), 0 }, size = 0.23, detail = 1, color = i % 2 == 0 and palette.pink or palette.red }
    end },
  }
end

local arch = curve.arch

--- An arched plank door that stands on the origin.
function parts.door(given)
  local color = given.color or palette.machine
  return shape.group { at = given.at, turn = given.turn,
    shape.extrusion { depth = 0.3, color = palette.wood_dark, table.unpack(arch(1.3, 2)) },
    shape.extrusion { depth = 0.34, color = color, table.unpack(arch(1.02, 1.86)) },
    shape.row { count = 2, step = { 0.34, 0, 0 },
      shape.box { on = { 0, 0, 0.17 }, size = { 0.025, 1.8, 0.01 }, color = palette.shade(color, 0.7) },
    },
    shape.blob { at = { 0.35, 0.9, 0.21 }, size = 0.12, detail = 1, color = palette.brass },
  }
end

return parts
