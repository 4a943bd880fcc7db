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

local PAINT = "#E8B64A"

--- A painted line on the floor, from { x, z } to { x, z } along X or Z.
local function line(from, to)
  local half_width = 0.06
  local x0, x1 = math.min(from[1], to[1]) - half_width, math.max(from[1], to[1]) + half_width
  local z0, z1 = math.min(from[2], to[2]) - half_width, math.max(from[2], to[2]) + half_width
  return walls.sheet({ x0, z0 }, { x1, z1 }, 0.01, 2, false, function() return palette.shade(PAINT, roll(0.92, 1.02)) end)
end

--- The outline of a place kept clear on the floor.
local function bay(place)
  local x, z, w, d = place.at[1], place.at[2], place.size[1] / 2, place.size[2] / 2
  local z1 = math.min(z + d, plan.main.to[2] - 0.1)
  return { line({ x - w, z - d }, { x + w, z - d }), line({ x - w, z - d }, { x - w, z1 }), line({ x + w, z - d }, { x + w, z1 }) }
end

local places = require "locations/works_hall/_places"
local storages = places.storages
local markings = {
  line({ -4.4, 3.5 }, { -4.4, 26.5 }), line({ 4.4, 3.5 }, { 4.4, 26.5 }),
  bay(places.production),
  bay { at = { (storages[1].at[1] + storages[2].at[1]) / 2, storages[1].at[2] }, size = { 5, storages[1].size[2] } },
}

local width = plan.doorway.width
return shape.model { occlusion = 0, shadows = false,
  walls.sheet(plan.main.from, plan.main.to, 0, 1, false, concrete("#A8A295", "#9C9588")),
  shape.each(#plan.rooms, function(i)
    local room = plan.rooms[i]
    return walls.sheet(room.from, room.to, 0, 1, false, concrete("#A39A8A", "#968D7E"))
  end),
  shape.each(#doors, function(i) return sill(doors[i].at[1], doors[i].at[2], half * 2, width) end),
  sill(plan.gate.at[1], plan.gate.at[2], plan.gate.width, half * 2),
  markings,
}
