-- The brick walls and ceilings of the hall and its rooms, with their doorways, the gate and the
-- windows cut out.

local places = require "locations/works_hall/_places"
local plan, walls = require "_plan", require "_walls"

local door, gate, windows = plan.doorway, plan.gate, plan.windows
local doors = places.doors
local main, rooms = plan.main, plan.rooms

local function doorway(at) return { at - door.width / 2, at + door.width / 2, 0, door.height } end
local function high_window(at) return { at - windows.width / 2, at + windows.width / 2, windows.sill, windows.head } end
local function room_window(at) return { at - 0.9, at + 0.9, 2.5, 3.9 } end

local function high_windows(extra)
  local list = {}
  for _, z in ipairs(windows.along) do list[#list + 1] = high_window(z) end
  for _, hole in ipairs(extra) do list[#list + 1] = hole end
  return list
end

local roll = chance.dice(23)
local function planks(base)
  return function(column) return palette.shade(base, (column % 2 == 0 and 1 or 0.92) * roll(0.96, 1.04)) end
end

return shape.model { occlusion = 0.5, floor = true, jitter = 0.05,
  walls.space(main, {
    south = { { gate.at[1] - gate.width / 2, gate.at[1] + gate.width / 2, 0, gate.height }, high_window(-6), high_window(6) },
    north = { high_window(-6), high_window(0), high_window(6) },
    west = high_windows { doorway(doors[1].at[2]), doorway(doors[2].at[2]) },
    east = high_windows { doorway(doors[3].at[2]) },
  }),
  walls.space(rooms[1], { east = { doorway(doors[1].at[2]) }, west = { room_window(3.6), room_window(10.6) } }),
  walls.space(rooms[2], { east = { doorway(doors[2].at[2]) }, west = { room_window(16.8), room_window(23.2) } }),
  walls.space(rooms[3], { west = { doorway(doors[3].at[2]) }, east = { room_window(8.4), room_window(17.6) } }),

  walls.sheet(main.from, main.to, main.height, 2, true, planks "#6B5A4C"),
  shape.each(#rooms, function(i)
    local room = rooms[i]
    return walls.sheet(room.from, room.to, room.height, 1.5, true, planks "#7A6656")
  end),
}
