-- What an outdoor location is dressed with. `dressing.on(land)` takes a `scenery.on(height)` and gives
-- three lists to fill: `always`, `clean` for what comes once the land is clean, and `dirty` for what
-- goes as it gets cleaner.

local dressing = {}

local function collider(shape_of_it)
  return node "Collider" { layer = layers.ignore_rays, shape_of_it }
end

--- A model that people walk round, as they would a post of that radius. The camera passes it.
function dressing.round(name, radius)
  return model(name) { collider(CapsuleCollider { radius = radius, height = 3 + 2 * radius, center = { 0, 1, 0 } }) }
end

--- The same for one that is `width` along X and `depth` along Z.
function dressing.square(name, width, depth)
  return model(name) { collider(BoxCollider { size = { width, 2, depth }, center = { 0, 0.8, 0 } }) }
end

dressing.crag = model "models/rocks/crag" { MeshCollider { mesh = "models/rocks/crag/Body" } }

function dressing.playing(name, clip, speed)
  return model(name) { ClipPlayer { clip = name .. "/clips/" .. clip, speed = speed } }
end

--- A ring of ranges round the origin, which closes every view.
function dressing.far_hills()
  local count, ranges = 8, {}
  for i = 1, count do
    local degrees = 360 * i / count
    ranges[i] = model "models/landscape/far_hills" {
      position = curve.around(degrees, 135 + 12 * (i % 2), 0),
      rotation = { 0, degrees + 180 * (i % 2), 0 },
      scale = { 1.55, 1.1 + 0.35 * math.sin(i * 2.4), 1 },
    }
  end
  return ranges
end

local function child_named(parent, name)
  for _, child in ipairs(parent.children) do
    if child.name == name then return as_node(child) end
  end
  error(("%s has no joint %s"):format(parent.name, name))
end

local TRUNK_RADII = { oak = 0.45, cherry = 0.35, birch = 0.25, willow = 0.6 }

function dressing.on(land)
  local dressed = { always = {}, clean = {}, dirty = {} }

  local function adder(list)
    return function(nodes)
      for _, each in ipairs(nodes) do
        if is_node(each) then table.insert(list, each) else table.move(each, 1, #each, #list + 1, list) end
      end
    end
  end
  dressed.add, dressed.add_clean, dressed.add_dirty = adder(dressed.always), adder(dressed.clean), adder(dressed.dirty)

  --- Places a thing as `land.place` does, but its `joint` shows only on clean land.
  function dressed.add_reviving(joint, given)
    local whole = land.place(given)
    dressed.add { whole { inside(joint) { active = false } } }
    dressed.add_clean { child_named(whole, joint) { position = whole.position, rotation = whole.rotation, scale = whole.scale } }
  end

  --- Trees that stand bare until the land is clean. Each is { kind, x, z, scale, turn }.
  function dressed.add_trees(trees)
    for _, tree in ipairs(trees) do
      local kind, x, z, scale, turn = table.unpack(tree)
      dressed.add_reviving("Leaves", { dressing.round("models/trees/" .. kind, TRUNK_RADII[kind]),
        at = { x, z }, scale = scale, turn = turn or x * 53 + z * 17 })
    end
  end

  --- Pines, among which broadleaved trees stand dead until the land is clean. It takes `at`, `radius`,
  --- `count` and `where`, as `land.cluster` does.
  function dressed.add_wood(given)
    local trees = land.cluster { "models/trees/far_pine", "models/trees/far_snag",
      at = given.at, radius = given.radius, count = given.count, where = given.where, scale = { 0.9, 1.4 }, lift = -0.2 }
    dressed.add { trees }
    for _, tree in ipairs(trees) do
      if tree.name == model("models/trees/far_snag").name then
        dressed.add_clean { model "models/trees/far_crown" { position = tree.position, rotation = tree.rotation, scale = tree.scale } }
      end
    end
  end

  return dressed
end

return dressing
