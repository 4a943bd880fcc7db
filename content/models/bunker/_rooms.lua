-- The bunker's three vaults, which follow one another along Z. `side` is half a room's width, `wall`
-- the height at which its vault springs, and `rise` how much higher the crown is.

local rooms = {
  quarters = { side = 6.5, from = -9, to = 4, wall = 3, rise = 3.2 },
  passage = { side = 2.4, from = 4, to = 10, wall = 4.2, rise = 0.6 },
  hall = { side = 8.5, from = 10, to = 27, wall = 3.6, rise = 4.8 },
}

--- The heights at which the paint on the walls changes.
rooms.bands = { skirting = 0.25, dado = 1.3, stripe = 1.48 }

--- A room's outline as points { x, y }, from the foot of the left wall to the crown.
function rooms.half_outline(room)
  local bands, points = rooms.bands, {}
  for _, y in ipairs { 0, bands.skirting, 0.8, bands.dado, bands.stripe, (bands.stripe + room.wall) / 2 } do
    points[#points + 1] = { -room.side, y }
  end
  local pieces = math.ceil(room.side * 1.1)
  for i = 0, pieces do
    local angle = math.pi / 2 * i / pieces
    points[#points + 1] = { -room.side * math.cos(angle), room.wall + room.rise * math.sin(angle) }
  end
  return points
end

return rooms
