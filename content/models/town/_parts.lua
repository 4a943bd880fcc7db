-- What Millbrook's houses share. A house stands on its origin and faces +Z.

local building = require "models/buildings/_parts"

local parts = { storey = 2.5, slate = "#5C7FB0", moss = "#4F9490" }

function parts.chimney(at)
  return shape.group { at = at, color = { palette.stone, palette.stone_light },
    shape.box { on = { 0, 0, 0 }, size = { 0.75, 1.9, 0.75 }, taper = 0.85 },
    shape.box { on = { 0, 1.85, 0 }, size = { 0.85, 0.2, 0.85 }, color = palette.stone },
    shape.cylinder { at = { 0, 2.05, 0 }, radius = 0.2, top = 0.16, height = 0.3, sides = 5, color = palette.roof },
    shape.joint "ChimneyTop" { at = { 0, 2.4, 0 } },
  }
end

--- A striped canvas that slopes down along +Z from its origin.
function parts.awning(given)
  local count = math.floor(given.width / 0.4)
  local width = given.width / count
  return shape.row { at = given.at, turn = given.turn, count = count, step = { width, 0, 0 }, function(i)
    return shape.group { color = i % 2 == 0 and palette.white or given.color,
      shape.beam { from = { 0, 0, 0 }, to = { 0, -0.45, given.reach }, size = { width, 0.04 } },
      shape.box { at = { 0, -0.55, given.reach }, size = { width * 0.7, 0.22, 0.03 }, taper = { 1.42, 1 } },
    }
  end }
end

--- A board that hangs out from a wall, with an `emblem` that is centred on the origin.
function parts.sign(at, emblem)
  return shape.group { at = at,
    shape.box { at = { 0, 0.5, 0.55 }, size = { 0.07, 0.07, 1.1 }, color = palette.iron },
    shape.group { at = { 0, 0, 0.65 },
      shape.cylinder { at = { -0.03, 0, 0 }, turn = { 0, 0, -90 }, radius = 0.44, height = 0.06, sides = 10, color = palette.wood_dark },
      emblem,
    },
  }
end

local function upper_timbers(width)
  local x = width / 2
  return shape.group { color = palette.wood_dark,
    shape.box { at = { 0, parts.storey, 0 }, size = { width + 0.1, 0.22, 0.2 } },
    shape.mirror { shape.beam { from = { x - 0.1, parts.storey + 0.8, 0 }, to = { x - 0.7, parts.storey, 0 }, size = { 0.1, 0.12 } } },
  }
end

--- Two storeys with a gable to the front, and windows everywhere but at the front of the lower one.
--- It takes `width`, `length`, `rise`, and the colours `walls`, `roof` and `shutters`.
function parts.house(given)
  local width, length, height = given.width, given.length, 2 * parts.storey - 0.2
  local upstairs = parts.storey + 1.2
  local gable_end = shape.group { at = { 0, 0, length / 2 },
    upper_timbers(width),
    shape.mirror { building.window { at = { width * 0.22, upstairs, 0 }, scale = 0.9, shutters = given.shutters } },
    building.window { at = { 0, height + given.rise * 0.35, 0 }, scale = 0.7 },
  }
  local flank = shape.group { at = { width / 2, 0, 0 }, turn = 90,
    upper_timbers(length),
    building.window { at = { 0, upstairs, 0 }, scale = 0.9, shutters = given.shutters },
    building.window { at = { 0, 1.45, 0 }, shutters = given.shutters },
  }
  return shape.group {
    building.walls { width = width, length = length, height = height, rise = given.rise, color = given.walls },
    building.roof { at = { 0, height, 0 }, width = width, length = length, rise = given.rise, color = given.roof, tile = 1.25 },
    shape.radial { count = 2, gable_end, flank },
    building.window { at = { 0, 1.45, -length / 2 }, turn = 180 },
  }
end

--- A door with its step, for the front of a house.
function parts.entrance(at, color)
  return shape.group { at = at,
    building.door { at = { 0, 0.2, 0 }, color = color },
    shape.box { on = { 0, 0, 0.3 }, size = { 1.6, 0.2, 0.6 }, bevel = 0.05, color = palette.stone_light },
  }
end

--- A plain dwelling, 4.8 wide and 5 long.
function parts.dwelling(colors)
  return shape.model { occlusion = 0.5,
    parts.house { width = 4.8, length = 5, rise = 2.3, walls = colors.walls, roof = colors.roof, shutters = colors.shutters },
    parts.entrance({ -1.1, 0, 2.5 }, colors.shutters),
    building.window { at = { 1.05, 1.5, 2.5 }, shutters = colors.shutters },
    building.flower_box { at = { 1.05, 0.88, 2.5 } },
    parts.chimney { 1.2, 5.5, -0.8 },
  }
end

return parts
