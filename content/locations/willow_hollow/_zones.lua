-- The three pollution zones. Each takes the dressing that stands on its part of the map.

local land = require "_land"
local places = require "_places"

local FAR = land.half_size
local POND_EAST, YARD_NORTH = places.pond_zone_east, places.yard_zone_north

--- Triggers stand this far inside their land, so that a person has left one before entering the next.
local INSET = 0.35

local function zone_at(x, z)
  if x < POND_EAST then return "Pond" end
  return z < YARD_NORTH and "Yard" or "Grove"
end

local dressings = { require "_yard", require "_pond", require "_grove", require "_border", require "_lamps" }

local function share_of(name, list)
  local share = {}
  for _, dressing in ipairs(dressings) do
    for _, thing in ipairs(dressing[list]) do
      if zone_at(thing.position[1], thing.position[3]) == name then table.insert(share, thing) end
    end
  end
  return share
end

local function zone(name)
  return function(given)
    local from, to, smog = given.from, given.to, given.smog
    return location.zone(name) { data = "locations/willow_hollow/zones/" .. name:lower(),
      from = { from[1] + INSET, from[2] + INSET }, to = { to[1] - INSET, to[2] - INSET },
      look = name .. "Look", water = given.water, fog = { name .. "Smog" },
      clean = share_of(name, "clean"), dirty = share_of(name, "dirty"),
      node(name .. "Scenery") { StaticBatch {}, share_of(name, "always") },
      ground.zone(name .. "Look") { from = from, to = to, dusts = { name .. "Scenery" } },
      ground.smog(name .. "Smog") { position = { smog.at[1], land.height(table.unpack(smog.at)) + 1.5, smog.at[2] },
        size = { smog.size[1], 1, smog.size[2] } },
      table.unpack(given),
    }
  end
end

local function regrowth(name, spots, kinds)
  local points = {}
  for i, spot in ipairs(spots) do points[i] = land.position(spot) end
  return location.regrowth(name) { kinds = kinds, points = points }
end

local TREES = { "objects/trees/birch", "objects/trees/oak", "objects/trees/pine" }

return {
  zone "Yard" { from = { POND_EAST, -FAR }, to = { FAR, YARD_NORTH }, smog = { at = { 12, -10 }, size = { 36, 34 } },
    regrowth("YardTrees", places.spots.yard_trees, TREES),
  },
  zone "Pond" { from = { -FAR, -FAR }, to = { POND_EAST, FAR }, smog = { at = land.pond, size = { 18, 26 } },
    water = "PondWater",
    model "models/hollow/pond" { name = "PondWater", ground.water { "PondWater" } },
    regrowth("PondBushes", places.spots.pond_bushes, { "objects/berry_bush" }),
  },
  zone "Grove" { from = { POND_EAST, YARD_NORTH }, to = { FAR, FAR }, smog = { at = { 12, 22 }, size = { 34, 20 } },
    regrowth("GroveTrees", places.spots.grove_trees, TREES),
    regrowth("GroveBranches", places.spots.grove_branches, { "objects/branches" }),
    regrowth("GroveStones", places.spots.grove_stones, { "objects/stones/boulder", "objects/stones/boulder", "objects/stones/ember" }),
  },
}
