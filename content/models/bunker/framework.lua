-- The steel ribs, door frames and pipes that line the vaults.

local parts, rooms = require "_parts", require "_rooms"

local function rib(room, z)
  local outline = rooms.half_outline(room)
  local points = { outline[1], outline[4], table.unpack(outline, 7) }
  return shape.mirror { at = { 0, 0, z }, color = palette.machine,
    shape.each(#points - 1, function(i)
      local from, to = points[i], points[i + 1]
      local middle = curve.between(from, to, 0.5)
      return shape.box { at = { middle[1], middle[2], 0 }, size = { curve.distance(from, to) + 0.06, 0.36, 0.34 },
        turn = { 0, 0, math.deg(math.atan(to[2] - from[2], to[1] - from[1])) } }
    end),
    shape.box { on = { -room.side, 0, 0 }, size = { 0.5, 0.45, 0.5 }, bevel = 0.04, color = parts.dark },
    shape.box { at = { -room.side, room.wall, 0 }, size = { 0.52, 0.24, 0.48 }, bevel = 0.04, color = palette.brass },
  }
end

local function ribs(room, places)
  return shape.each(#places, function(i) return rib(room, places[i]) end)
end

local function pipes(room)
  local middle, length = (room.from + room.to) / 2, room.to - room.from
  return shape.group { at = { 0, room.wall, middle },
    parts.duct { at = { -room.side + 0.55, 0.55, 0 }, turn = 90, length = length, radius = 0.2, color = parts.copper },
    parts.duct { at = { room.side - 0.7, 0.75, 0 }, turn = 90, length = length, radius = 0.3, color = palette.steel },
  }
end

local function door_frame(z)
  local side, height = rooms.passage.side, rooms.passage.wall
  return shape.group { at = { 0, 0, z },
    shape.mirror {
      parts.warning_band { at = { side + 0.1, height / 2, 0 }, turn = { 0, 0, 90 }, length = height, height = 0.36, depth = 0.3 },
    },
    shape.row { at = { 0, height + 0.15, 0 }, count = 4, step = { side / 2 + 0.2, 0, 0 },
      shape.box { size = { side / 2 + 0.2, 0.5, 0.44 }, bevel = 0.04, color = palette.machine },
    },
  }
end

return shape.model { occlusion = 0.3,
  ribs(rooms.quarters, { -6.4, -2.6, 1.2 }),
  ribs(rooms.hall, { 12.6, 16.6, 20.6, 24.6 }),
  pipes(rooms.quarters), pipes(rooms.hall),
  door_frame(rooms.passage.from), door_frame(rooms.passage.to),
}
