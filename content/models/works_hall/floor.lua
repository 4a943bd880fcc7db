-- The concrete floors of the hall and its rooms, and the sills of the openings between them.

local doors = require("locations/works_hall/_places").doors
local plan, walls = require "_plan", require "_walls"

local roll = chance.dice(31)
local half = plan.wall / 2

local function concrete(light, dark)
  return function(column, row) return palette.shade((column + row) % 2 == 0 and light or dark, roll(0.95, 1.04)) end
end

local function sill(x, z, width, depth)
  return walls.sheet({ x - width / 2, z - depth / 2 }, { x + width / 2, z + depth / 2 }, 0, 1, false, function() return "#7C7A78" end)
end

local width = plan.doorway.width
return shape.model { occlusion = 0, shadows = false,
  walls.sheet(plan.main.from, plan.main.to, 0, 1, false, concrete("#A8A295", "#9C9588")),
  shape.each(#plan.rooms, function(i)
    local room = plan.rooms[i]
    return walls.sheet(room.from, room.to, 0, 1, false, concrete("#A39A8A", "#968D7E"))
  end),
  shape.each(#doors, function(i) return sill(doors[i].at[1], doors[i].at[2], half * 2, width) end),
  sill(plan.gate.at[1], plan.gate.at[2], plan.gate.width, half * 2),
}
