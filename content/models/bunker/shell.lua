-- The bare walls and vaults, in panels small enough to hold the baked light.

local parts, rooms = require "_parts", require "_rooms"

local DOORWAY = { side = rooms.passage.side, height = rooms.passage.wall }
local roll = chance.dice(3)

local function paint_at(y)
  if y < rooms.bands.skirting then return parts.dark end
  if y < rooms.bands.dado then return parts.paint end
  return y < rooms.bands.stripe and palette.brass or parts.concrete
end

local function panel(a, b, c, d)
  return shape.faces { points = { a, b, c, d }, faces = { { 1, 2, 3, 4 } },
    color = palette.shade(paint_at((a[2] + c[2]) / 2), roll(0.98, 1.02)) }
end

local function left_half(room)
  local outline, panels = rooms.half_outline(room), {}
  for z = room.from, room.to - 1 do
    for i = 2, #outline do
      local low, high = outline[i - 1], outline[i]
      panels[#panels + 1] = panel({ low[1], low[2], z }, { high[1], high[2], z }, { high[1], high[2], z + 1 }, { low[1], low[2], z + 1 })
    end
  end
  return panels
end

--- The room's outline, with one more point at the height of the doorway's lintel.
local function outline_with_lintel(room)
  local outline = rooms.half_outline(room)
  for i = 2, #outline do
    local low, high = outline[i - 1], outline[i]
    if high[2] > DOORWAY.height then
      table.insert(outline, i, curve.between(low, high, (DOORWAY.height - low[2]) / (high[2] - low[2])))
      return outline
    end
  end
end

--- Half of a wall that closes a vault, facing +Z.
local function half_end(room, has_doorway)
  local outline, panels, columns = outline_with_lintel(room), {}, math.ceil(room.side)
  for i = 2, #outline do
    local low, high = outline[i - 1], outline[i]
    local inner = has_doorway and (low[2] + high[2]) / 2 < DOORWAY.height and -DOORWAY.side or 0
    local function corner(point, column) return { point[1] + (inner - point[1]) * column / columns, point[2], 0 } end
    for column = 1, columns do
      panels[#panels + 1] = panel(corner(low, column - 1), corner(low, column), corner(high, column), corner(high, column - 1))
    end
  end
  return panels
end

local quarters, hall = rooms.quarters, rooms.hall

return shape.model { occlusion = 0.5, floor = true, jitter = 0.012,
  shape.mirror {
    left_half(quarters), left_half(rooms.passage), left_half(hall),
    shape.group { at = { 0, 0, quarters.from }, half_end(quarters, false) },
    shape.group { at = { 0, 0, quarters.to }, turn = 180, half_end(quarters, true) },
    shape.group { at = { 0, 0, hall.from }, half_end(hall, true) },
    shape.group { at = { 0, 0, hall.to }, turn = 180, half_end(hall, false) },
  },
}
