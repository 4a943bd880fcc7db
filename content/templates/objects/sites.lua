-- The construction site of each kind that has one, under the kind's name key. A site is as large as
-- its building, shows it as a blueprint, and lets it rise with the hammer's strokes.

--- From the edge of the cells to the stakes.
local INSET = 0.2
local STROKES = 5

local function component(of, wanted)
  for _, each in ipairs(of.components or {}) do
    if each["$type"] == wanted then return each end
  end
end

--- What is seen of a tree of nodes, and nothing that acts. `material` replaces its own.
local function likeness(original, material)
  local copy = node "Part" { position = original.position, rotation = original.rotation, scale = original.scale }
  local renderer = component(original, "MeshRenderer")
  if renderer then
    local materials = {}
    for index, own in ipairs(renderer.materials) do materials[index] = material or own end
    copy = copy { MeshRenderer { mesh = renderer.mesh, materials = materials, castsShadows = not material } }
  end
  for _, child in ipairs(original.children or {}) do
    local part = child.active ~= false and likeness(child, material)
    if part then table.insert(copy.children, part) end
  end
  return (renderer or #copy.children > 0) and copy
end

local function fence(width, depth)
  local pieces = { model "models/site/pad" { scale = { width, 1, depth } } }
  for _, side in ipairs { -1, 1 } do
    local x, z = side * width / 2, side * depth / 2
    table.insert(pieces, {
      model "models/site/stake" { position = { x, 0, z } },
      model "models/site/stake" { position = { x, 0, -z } },
      model "models/site/side" { position = { 0, 0, z }, scale = { width, 1, 1 } },
      model "models/site/side" { position = { x, 0, 0 }, rotation = { 0, 90, 0 }, scale = { depth, 1, 1 } },
    })
  end
  return pieces
end

--- The building comes out of the ground in jolts, while the supplies dwindle.
local function work(supplies_scale)
  local rising = {}
  for stroke = 0, STROKES do rising[stroke + 1] = { time = stroke, scale = { 1, math.max(stroke / STROKES, 0.01), 1 } } end
  return Timeline { tracks = {
    ActivationTrack { target = ref "Rising", keys = { { time = 0, active = true } } },
    TransformTrack { target = ref "Rising", keys = rising },
    TransformTrack { target = ref "Supplies", keys = { { time = 0, scale = supplies_scale }, { time = STROKES / 2, scale = { 0.01, 0.01, 0.01 } } } },
  } }
end

local function site(name, kind)
  local finished = kind.assetReferencePrefab and read(kind.assetReferencePrefab) or {}
  local size = (component(finished, "BuildCollider") or { size = { 3, 2, 3 } }).size
  local cells = { math.ceil(size[1]), math.ceil(size[3]) }
  local width, depth = math.max(cells[1] - 2 * INSET, 0.9), math.max(cells[2] - 2 * INSET, 0.9)
  local pile = math.min(width, depth, 2.4) / 2.4

  return node(kind.nameBuild .. "Site") {
    FoundationObject { data = name, objectKey = "BUILD_PLAYER", uiBarOffset = 1.9, randiusView = math.max(width, depth) / 2 + 2,
      onSupplied = { call("Supplies", "SetActive", true) },
    },
    building.footprint { cells = cells, solid = { width - 0.3, 1, depth - 0.3 } },
    AnimationInteractiveObject { animationoObjects = { ref "Sawdust" } },
    work { pile, pile, pile },
    fence(width, depth),
    model "models/site/supplies" { active = false, scale = { pile, pile, pile } },
    node "Blueprint" { scale = { 0.99, 0.99, 0.99 }, likeness(finished, "materials/blueprint") },
    node "Rising" { active = false, likeness(finished) },
    node "Sawdust" { active = false, position = { 0, 0.2, 0 },
      ParticleEmitter { materials = { "materials/smoke" }, rate = 9, boxSize = { width, 0.2, depth }, spread = 60, speed = { 0.4, 0.9 },
        lifetime = { 0.7, 1.1 }, size = { 0.4, 0.7 }, growth = 1.7, startColor = "#F0E4C890" },
    },
  }
end

local sites = {}
for _, name in ipairs(names_in "objects") do
  local kind = require(name)
  if kind.useFoundation then sites[kind.nameBuild] = site(name, kind) end
end
return assets(sites)
