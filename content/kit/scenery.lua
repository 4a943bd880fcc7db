-- Dresses a piece of ground. Each function gives nodes that stand on it:
--
--   local land = scenery.on(height)            -- `height` is a function of x and z
--   land.place { "models/trees/oak", at = { 3, 5 }, turn = 40, scale = 1.2 }
--   land.cluster { "models/plants/daisies", "models/plants/tuft", at = { 0, 2 }, radius = 3, count = 9 }
--   land.along { "models/rocks/pebbles", line = path, step = 1.5, spread = 0.8 }
--   land.fence { { 0, 0 }, { 6, 1 }, { 9, 5 } }
--   land.wall { { 0, 0 }, { 6, 1 }, { 9, 5 } }   -- unseen; it stops people, but not the camera
--
-- `cluster` and `along` pick among their entries and turn each at random. They also take `scale`
-- ({ least, most }), `seed`, and `where`, a function of x and z that says whether a place will do.
-- All take `lift`, to raise or sink things. An entry is the name of a model, or a node. Water is a
-- model: see `shape.water`, and stand things on it with `scenery.on(function() return level end)`.

local scenery = {}

local FENCE_POST, FENCE_RAILS = "models/props/fence_post", "models/props/fence_rails"
local RAIL_LENGTH = 1.6
local WALL_THICKNESS, WALL_HEIGHT = 0.3, 8

function scenery.on(height)
  local land = {}

  local function on_ground(spot, lift)
    return { spot[1], height(spot[1], spot[2]) + (lift or 0), spot[2] }
  end

  function land.place(given)
    local thing = type(given[1]) == "string" and model(given[1]) or given[1]
    local scale = given.scale or 1
    return thing {
      name = given.name,
      position = on_ground(given.at, given.lift),
      rotation = { 0, given.turn or 0, 0 },
      scale = type(scale) == "number" and { scale, scale, scale } or scale,
    }
  end

  local function strew(given, spots, roll)
    local nodes, scale = {}, given.scale or { 0.8, 1.2 }
    for _, spot in ipairs(spots) do
      -- Every spot rolls, so that changing `where` leaves the others as they were.
      local thing = { roll(given), at = spot, turn = roll(180), scale = roll(scale[1], scale[2]), lift = given.lift }
      if not given.where or given.where(spot[1], spot[2]) then nodes[#nodes + 1] = land.place(thing) end
    end
    return nodes
  end

  function land.cluster(given)
    local roll = chance.dice(given.seed or given.at[1] + given.at[2] * 7)
    local spots = chance.spots(given.count, given.radius, roll)
    for i, spot in ipairs(spots) do spots[i] = { given.at[1] + spot[1], given.at[2] + spot[2] } end
    return strew(given, spots, roll)
  end

  function land.along(given)
    local roll, spread = chance.dice(given.seed or given.line[1][1]), given.spread or 0
    local spots = curve.spaced(given.line, given.step)
    for i, spot in ipairs(spots) do spots[i] = { spot[1] + roll(spread), spot[2] + roll(spread) } end
    return strew(given, spots, roll)
  end

  function land.fence(line)
    local nodes, roll = {}, chance.dice(line[1][1])
    local posts = curve.spaced(curve.smooth(line, 4), RAIL_LENGTH)
    for i, post in ipairs(posts) do
      local foot = on_ground(post, line.lift)
      nodes[#nodes + 1] = model(FENCE_POST) { position = foot, rotation = { roll(4), roll(180), roll(4) } }
      if posts[i + 1] then
        local next_foot = on_ground(posts[i + 1], line.lift)
        nodes[#nodes + 1] = model(FENCE_RAILS) {
          position = foot,
          rotation = curve.aim(foot, next_foot),
          scale = { 1, 1, curve.distance(foot, next_foot) / RAIL_LENGTH },
        }
      end
    end
    return nodes
  end

  function land.wall(line)
    local nodes = {}
    for i = 2, #line do
      local from, to = line[i - 1], line[i]
      nodes[i - 1] = node "Wall" { layer = layers.ignore_rays,
        position = on_ground(curve.between(from, to, 0.5)),
        rotation = curve.aim({ from[1], 0, from[2] }, { to[1], 0, to[2] }),
        BoxCollider { size = { WALL_THICKNESS, WALL_HEIGHT, curve.distance(from, to) } },
      }
    end
    return nodes
  end

  return land
end

return scenery
