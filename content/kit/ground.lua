-- Living ground: grass, and the pollution that shows on it.
--
--   ground.terrain "models/hollow/ground" { ... }
--       One model of `shape.ground`, as a node "Ground" with a collider and grass. It stays at the
--       origin, and its sides are multiples of 8. Land beyond it is ordinary scenery.
--   ground.tiles { ground.tile "models/tiles/lawn" { position = { 4, 0, 8 } }, ... }
--       The same from unjointed models of 4 by 4, which are merged when the scene starts.
--
-- Grass grows wherever the ground's own colour is green, so paths, sand and paving stay bare. Paint
-- everything clean: the materials "ground" and "foliage" wither by themselves where it is dirty.
--
--   ground.zone "YardLook" { from = { -48, -48 }, to = { 0, 48 }, dusts = { "YardScenery" } }
--       The land that follows a pollution zone, in world x and z. Name this node as the zone's
--       `dirtCollider` and its `terrain`. Together they should cover all the ground, as whatever is
--       left out stays green; beyond the ground, its edge holds. The models below the nodes that
--       `dusts` names also turn dull. On tiles, add `tiled = true`.
--   ground.bare { radius = 1 }, ground.bare { size = { 6, 4 } }
--       Components that keep grass from under a thing. A rectangle does not turn with its node.
--   ground.stain { radius = 2 }
--       A component that makes the terrain around a thing dirty. On tiles, use `Dirt`.
--   ground.water { "Pond" }
--       The `Water` component for the nodes of those names, with its clean and foul colours.
--   ground.smog "Smog" { size = { 30, 2, 30 } }
--       A node of drifting fumes, 1.5 above the ground, for a zone's `dirtFog`.

local ground = {}

local DATA = "ground/terrain"
local STAMPS, SCATTER = "shaders/grass/terrain_stamps", "shaders/grass/terrain_scatter"
local BLADES = { material = "materials/grass", mesh = "models/plants/grass/Body" }

local function refs(names)
  local list = {}
  for i, name in ipairs(names or {}) do list[i] = ref(name) end
  return list
end

local function solid(name)
  return model(name) { layer = layers.ground, MeshCollider { mesh = name .. "/Body" } }
end

function ground.terrain(name)
  return solid(name) { name = "Ground",
    Terrain { data = DATA },
    TerrainDistribution {
      grassDistributionOnMesh = { computeShader = SCATTER },
      heightGrassDistribution = { computeShader = STAMPS },
      instancedRenderer = BLADES,
    },
  }
end

function ground.tile(name) return solid(name) { Tile {} } end

function ground.tiles(tiles)
  return node "Ground" { layer = layers.ground,
    MeshRenderer { castsShadows = false },
    MeshCollider {},
    TileManager { tileMaterial = "materials/ground" },
    Details {
      distribution = { computeShader = "shaders/grass/tile_scatter" },
      dirtDistribution = { computeShader = "shaders/grass/tile_dirt" },
      heightGrassDistribution = { computeShader = "shaders/grass/tile_stamps" },
      renderer = BLADES,
    },
    tiles,
  }
end

function ground.zone(name)
  return function(given)
    local from, to = given.from, given.to
    local size = { math.abs(to[1] - from[1]), math.abs(to[2] - from[2]) }
    return node(name) { position = { (from[1] + to[1]) / 2, 0, (from[2] + to[2]) / 2 },
      GrassCollider { type = "Square", size = size, grassDirt = 1 },
      Terrain { data = DATA, worldRoots = refs(given.dusts) },
      given.tiled and { Dirt { radius = math.sqrt(size[1] ^ 2 + size[2] ^ 2) / 2 }, DirtFollower {} },
    }
  end
end

function ground.bare(given)
  local outline = given.size and "Square" or "Circle"
  return {
    GrassCollider { type = outline, radius = given.radius, size = given.size, height = 0 },
    TileGrassCollider { type = outline, radius = given.radius, size = given.size },
  }
end

function ground.stain(given) return GrassCollider { radius = given.radius, grassDirt = 1 } end

function ground.water(names)
  return Water {
    waterMaterial = "materials/water",
    waterMashes = refs(names),
    clearWater = {
      DepthGradientShallow = palette.water_shallow, DepthGradientDeep = palette.water,
      DepthMaxDistance = 1, FoamColor = "#FFFFFF",
    },
    dirtWater = {
      DepthGradientShallow = "#858448", DepthGradientDeep = palette.foul_water,
      DepthMaxDistance = 0.35, FoamColor = "#B0A868",
    },
  }
end

function ground.smog(name)
  return function(given)
    return node(name) { position = given.position,
      ParticleEmitter {
        materials = { "materials/smog" }, isPrewarmed = true, boxSize = given.size,
        boxCenter = { 0, 0.9, 0 }, -- A puff that dips into the ground shows a hard edge.
        rate = 1.8, lifetime = { 8, 11 }, speed = { 0.05, 0.15 }, wind = { 0.3, 0, 0.15 }, flutter = 0.3,
        size = { 3, 4 }, growth = 1.25, startColor = "#A89A6C", endTint = "#FFFFFF60", fade = { 0.4, 0.4 },
      },
    }
  end
end

return ground
