-- The scene of a location. All places are in world units, and `at`, `from` and `to` are { x, z }.
--
--   return location.scene "WillowHollow" { data = "locations/willow_hollow/location",
--     day.cycle {}, require "locations/willow_hollow/_ground", ...
--   }
--       Adds the level manager, a build grid of `size` cells each way round the origin
--       (128), and the navigation mesh. The camera and the menus come with the player. The
--       compiler writes the records of the scene's objects into `data`.
--   location.zone "Yard" { data = "locations/willow_hollow/zones/yard", from = { -48, -48 }, to = { 0, 48 },
--     clean = { ... }, dirty = { ... }, look = "YardLook", water = "Pond", fog = { "Smog" }, ...
--   }
--       A pollution zone, from height -10 to 20. `clean` and `dirty` are nodes that show only then.
--       `look` names a `ground.zone`, `water` the node with a `Water`, and `fog` emitters.
--   location.regrowth "Saplings" { kinds = { "objects/tree" }, points = { { x, y, z }, ... }, every = 60 }
--       Inside a zone: spots where those kinds grow back, one in so many seconds, as it gets clean.
--   location.exit "RoadToTown" { to = "locations/millbrook/location", position = ..., size = { 6, 4, 1 } }
--       A box to walk into, which stands on its position. `data` needs a transition to that place,
--       and the arrival has to lie clear of the exit that leads back.
--   location.object("TRASH_4", use "templates/objects/drum" { position = ... })
--       Gives a world object its global id, which is its `objectKey` and a number. Saves know the
--       object by it, so it never changes. STATIC_SCENE_0 is taken.

local location = {}

local GRID_SIZE = 128
local ZONE_BOTTOM, ZONE_TOP = -10, 20

--- The nodes and components among the options in `given`.
local function parts_of(given)
  local parts = {}
  for key, part in pairs(given) do
    if type(key) == "number" then parts[#parts + 1] = part end
  end
  return parts
end

local function contains(tree, name)
  for _, child in ipairs(tree.children or {}) do
    if child.name == name or contains(child, name) then return true end
  end
  return false
end

local function build_grid(size)
  return node "BuildGrid" {
    LevelGrid {
      width = size, height = size, cellPrefab = ref "Cell",
      defultMat = "materials/grid/plain", blueMat = "materials/grid/free", redMat = "materials/grid/taken",
    },
    model "models/grid_cell" { name = "Cell", active = false },
  }
end

function location.scene(name)
  return function(given)
    local data = read(given.data)
    local level = node "Level" { parts_of(given) }
    local function optional(child) return contains(level, child) and ref(child) or nil end

    return node(name) {
      level {
        LevelManager {
          locationData = given.data, levelGrid = ref "BuildGrid", startPoint = ref "StartPoint",
          rootInteractiveGameObject = ref "RestoredObjects",
          daySystem = optional "DayCycle", postEffects = optional "PostEffects",
        },
        NavMeshSurface {},
        build_grid(given.size or GRID_SIZE),
        node "StartPoint" { position = data.startPosition, rotation = data.startRotation },
        node "RestoredObjects" {},
        -- Its record stays when all others are gone, so that the place still counts as visited.
        node "Landmark" {
          InteractiveAnyObject {
            data = "objects/landmark", objectKey = "STATIC_SCENE", globalID = "STATIC_SCENE_0", randiusView = 0.1,
          },
        },
      },
    }
  end
end

function location.zone(name)
  return function(given)
    local from, to, fog = given.from, given.to, {}
    for i, emitter in ipairs(given.fog or {}) do fog[i] = ref(emitter) end
    local look = given.look and ref(given.look)

    return node(name) { layer = layers.ignore_rays,
      BoxCollider {
        isTrigger = true,
        center = { (from[1] + to[1]) / 2, (ZONE_BOTTOM + ZONE_TOP) / 2, (from[2] + to[2]) / 2 },
        size = { math.abs(to[1] - from[1]), ZONE_TOP - ZONE_BOTTOM, math.abs(to[2] - from[2]) },
      },
      Zone {
        zoneData = given.data, clearObjects = ref "WhileClean", dirtObjects = ref "WhileDirty",
        dirtCollider = look, terrain = look, water = given.water and ref(given.water),
        dirtFog = fog, calculateDirtFogSize = false,
      },
      node "WhileClean" { active = false, StaticBatch {}, given.clean },
      node "WhileDirty" { StaticBatch {}, given.dirty },
      parts_of(given),
    }
  end
end

function location.regrowth(name)
  return function(given)
    local spots, points = {}, {}
    for i, position in ipairs(given.points) do
      spots[i], points[i] = node("Spot" .. i) { position = position }, ref("Spot" .. i)
    end
    return node(name) {
      SpawnZone { items = given.kinds, points = points, spawnOnRealtime = true, cdSpawn = given.every },
      spots,
    }
  end
end

function location.exit(name)
  return function(given)
    return node(name) { position = given.position, rotation = given.rotation, layer = layers.ignore_rays,
      BoxCollider { isTrigger = true, size = given.size, center = { 0, given.size[2] / 2, 0 } },
      MoveToScene { nextLocation = given.to },
      parts_of(given),
    }
  end
end

function location.object(id, object)
  for _, component in ipairs(object.components) do
    if component.objectKey then return object { { ["$type"] = component["$type"], globalID = id } } end
  end
  error(object.name .. " has no component with an objectKey", 2)
end

return location
