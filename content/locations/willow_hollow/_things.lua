-- What the hollow is dressed with. Each part of it fills a `things.dressing()`, whose three lists
-- hold what is always there, what comes once the land is clean, and what goes as it gets cleaner.

local land = require "_land"

local things = {
  dry = scenery.on(land.height),
  afloat = scenery.on(function() return land.water_level end),
}

local function collider(shape_of_it)
  return node "Collider" { layer = layers.ignore_rays, shape_of_it }
end

--- A model that people walk round, as they would a post of that radius. The camera passes it.
function things.round(name, radius)
  return model(name) { collider(CapsuleCollider { radius = radius, height = 3 + 2 * radius, center = { 0, 1, 0 } }) }
end

--- The same for one that is `width` along X and `depth` along Z.
function things.square(name, width, depth)
  return model(name) { collider(BoxCollider { size = { width, 2, depth }, center = { 0, 0.8, 0 } }) }
end

things.crag = model "models/rocks/crag" { MeshCollider { mesh = "models/rocks/crag/Body" } }

function things.playing(name, clip, speed)
  return model(name) { ClipPlayer { clip = name .. "/clips/" .. clip, speed = speed } }
end

function things.flowers(kind, x, z, radius, count)
  return things.dry.cluster { "models/plants/" .. kind, at = { x, z }, radius = radius, count = count,
    scale = { 0.95, 1.35 }, where = land.is_meadow }
end

function things.weeds(x, z, radius, count)
  return things.dry.cluster { "models/waste/thistle", at = { x, z }, radius = radius, count = count,
    scale = { 0.7, 1.4 }, where = land.is_meadow }
end

function things.sludge(x, z, scale)
  return things.dry.place { model "models/waste/sludge" { ground.bare { radius = 1.2 * scale } }, at = { x, z }, turn = x * 70, scale = scale }
end

function things.butterfly(x, z)
  return things.dry.place { things.playing("models/animals/butterfly", "Flutter", 1 + 0.2 * math.sin(x)),
    at = { x, z }, lift = 1.1, turn = x * 40 }
end

function things.crow(x, z, height)
  return things.dry.place { things.playing("models/animals/crow", "Circle", 1 + 0.2 * math.sin(height)),
    at = { x, z }, lift = height, turn = height * 200 }
end

local function child_named(parent, name)
  for _, child in ipairs(parent.children) do
    if child.name == name then return as_node(child) end
  end
  error(("%s has no joint %s"):format(parent.name, name))
end

local TRUNK_RADII = { oak = 0.45, cherry = 0.35, birch = 0.25, willow = 0.6 }

function things.dressing()
  local dressing = { always = {}, clean = {}, dirty = {} }

  local function adder(list)
    return function(nodes)
      for _, each in ipairs(nodes) do
        if is_node(each) then table.insert(list, each) else table.move(each, 1, #each, #list + 1, list) end
      end
    end
  end
  dressing.add, dressing.add_clean, dressing.add_dirty = adder(dressing.always), adder(dressing.clean), adder(dressing.dirty)

  --- Places a thing as `dry.place` does, but its `joint` shows only on clean land.
  function dressing.add_reviving(joint, given)
    local whole = things.dry.place(given)
    dressing.add { whole { inside(joint) { active = false } } }
    dressing.add_clean { child_named(whole, joint) { position = whole.position, rotation = whole.rotation, scale = whole.scale } }
  end

  --- Trees that stand bare until the land is clean. Each is { kind, x, z, scale, turn }.
  function dressing.add_trees(trees)
    for _, tree in ipairs(trees) do
      local kind, x, z, scale, turn = table.unpack(tree)
      dressing.add_reviving("Leaves", { things.round("models/trees/" .. kind, TRUNK_RADII[kind]),
        at = { x, z }, scale = scale, turn = turn or x * 53 + z * 17 })
    end
  end

  return dressing
end

return things
