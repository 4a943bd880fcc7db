local rooms = require "_rooms"

local roll = chance.dice(5)

local function sheet(x0, z0, x1, z1, color)
  return shape.faces { points = { { x0, 0, z0 }, { x0, 0, z1 }, { x1, 0, z1 }, { x1, 0, z0 } }, faces = { { 1, 2, 3, 4 } }, color = color }
end

local function chequered(room, light, dark)
  local columns = math.ceil(room.side * 2 / 0.8)
  local rows = math.ceil((room.to - room.from) / 0.8)
  local width, length = room.side * 2 / columns, (room.to - room.from) / rows
  return shape.each(columns * rows, function(i)
    local column, row = (i - 1) % columns, (i - 1) // columns
    local x, z = column * width - room.side, room.from + row * length
    return sheet(x, z, x + width, z + length, palette.shade((column + row) % 2 == 0 and light or dark, roll(0.96, 1.03)))
  end)
end

return shape.model { occlusion = 0, shadows = false,
  chequered(rooms.quarters, "#C9B79A", "#AE977C"),
  chequered(rooms.passage, "#8C93A0", "#808794"),
  chequered(rooms.hall, "#8E9BAA", "#758395"),
}
