-- The shape kit. A file in content/models/ returns one model:
--
--   return shape.model {
--     shape.box { on = { 0, 0, 0 }, size = { 1, 0.5, 0.6 }, bevel = 0.04, color = palette.wood },
--     shape.joint "Lid" { at = { 0, 0.5, -0.3 },
--       shape.box { on = { 0, 0, 0.3 }, size = { 1, 0.2, 0.6 }, bevel = 0.06, color = palette.roof },
--     },
--     clips = { Open = { length = 0.4, { 0, Lid = { 0, 0, 0 } }, { 0.4, Lid = { -100, 0, 0 } } } },
--   }
--
-- A model stands on y = 0 and faces +Z. A person is about 1.6 units tall.
--
-- SHAPES (triangles in brackets)
--   box { size, bevel, taper }            centred; `taper` scales the top (12, bevelled 44)
--   beam { from, to, size, bevel }        a box between two points; `size` is { width, height }
--   cylinder { radius, height, top, bevel, sides }     stands on its origin; `top` is a radius
--   cone { radius, height, sides }
--   lathe { { radius, y }, ..., sides }   from the bottom up; a point's third entry colours the band
--                                         that starts there
--   tube { { x, y, z }, ..., radius, steps, sides }    `radius` may be { first, last }, or a point's
--                                         fourth number; `steps` above 1 round the bends
--   ring { radius, thickness, sides }     a level hoop
--   extrusion { { x, y }, ..., depth, bevel }          any outline, made thick along Z
--   blob { size, lumps, detail, cut }     a ball bent by noise; `cut` flattens that share of it from
--                                         below (detail 1: 20, 2: 80, 3: 180)
--   ball { size, sides }                  smooth and even, for heads and fruit (80)
--   leaf { from, to, width, arch }        a two-sided blade, arched from end to end (4)
--   faces { points, faces, colors, uvs, twoSided }     polygons, clockwise from the front
--   ground { ... }, water { ... }         height fields: see shape/fields.lua
-- A `size` or `scale` is { x, y, z } or one number. A beam or leaf is placed by its two ends alone.
--
-- GROUPS hold shapes and plain lists of them
--   group { ... }                         calling a shape, `post { at = ... }`, is short for this
--   joint "Name" { ... }                  a node of its own, for clips or for code to find
--   mirror { ... }                        and its twin across X, with Left and Right swapped in names
--   row { count, step, ... }              copies `step` apart, centred on the origin
--   radial { count, ... }                 copies turned round Y
--   scatter { count, radius, vary, ... }  copies over a disc, each turned and sized at random
--   of "models/props/crate"               the shapes of another model, to make one mesh of many
--   each(count, function(i, roll) ... end)             a list of what it returns; see `chance.dice`
-- In row, radial and scatter, such a function can stand in place of a shape.
--
-- EVERY shape and group takes
--   at, or on      where its origin goes, or (a single shape) the point under its lowest one
--   turn           { pitch, yaw, roll } in degrees, or only the yaw
--   scale, seed
--   rough          pushes each point about by this much, for a hand-made look
-- and these, which a group hands down to shapes that do not have their own:
--   color          one, or a list for a gradient from bottom to top
--   jitter         how much the brightness differs from face to face (0.025)
--   smooth         0 or false shows every facet, 1 or true none
--   upward         1 lights it like level ground, so that blades of grass blend in
--   material       a name in materials/: "lit", "foliage" (sways), "glow", "water", "ground", ...
--
-- THE MODEL is a group that also takes
--   occlusion      the strength of the baked shade (1)
--   floor          false for what does not stand on the ground
--   sway           how freely its foliage moves in the wind (1)
--   shadows        false if it casts none
--   clips          see shape/clips.lua

local describe = require "kit/shape/describe"
local describe_clips = require "kit/shape/clips"
local fields = require "kit/shape/fields"

local shape = {}

local callable = {}

local function copy(source)
  local result = {}
  for key, value in pairs(source) do result[key] = value end
  return result
end

--- Removes entries from a table, and returns them.
local function take(source, key, ...)
  if key == nil then return end
  local value = source[key]
  source[key] = nil
  return value, take(source, ...)
end

--- Removes the list entries from a table, and returns them as a list.
local function take_list(source)
  local list = {}
  for i = 1, #source do list[i] = take(source, i) end
  return list
end

--- A constructor. `prepare` rewrites a copy of the author's table into the fields of `kind`.
local function define(kind, prepare)
  return function(given)
    local own = copy(given)
    if prepare then prepare(own) end
    own["$shape"] = kind
    return setmetatable(own, callable)
  end
end

local function flatten(list, into)
  for _, entry in ipairs(list) do
    if getmetatable(entry) == callable then
      into[#into + 1] = entry
    elseif entry then
      flatten(entry, into)
    end
  end
  return into
end

-- Groups

shape.group = define("group", function(own) own.shapes = flatten(take_list(own), {}) end)

function callable.__call(inner, given)
  local own = copy(given)
  table.insert(own, 1, inner)
  return shape.group(own)
end

function shape.joint(name)
  return function(given)
    local joint = shape.group(given)
    joint.name = name
    return joint
  end
end

function shape.of(name)
  return setmetatable({ described = require(name).model.body }, callable)
end

function shape.each(count, make, seed)
  local list, roll = {}, chance.dice(seed or count)
  for i = 1, count do list[i] = make(i, roll) or false end
  return list
end

--- A group of `count` copies. `placer(own, count)` gives the function that places each.
local function repeater(placer)
  return function(given)
    local own = copy(given)
    local count, content = take(own, "count"), take_list(own)
    local place = placer(own, count)
    own[1] = shape.each(count, function(i, roll)
      local group = place(i, roll)
      for k, entry in ipairs(content) do
        group[k] = type(entry) == "function" and (entry(i, roll) or {}) or entry
      end
      return shape.group(group)
    end, own.seed)
    return shape.group(own)
  end
end

shape.row = repeater(function(own, count)
  local step = take(own, "step")
  return function(i) return { at = curve.between({ 0, 0, 0 }, step, i - (count + 1) / 2) } end
end)

shape.radial = repeater(function(_, count)
  return function(i) return { turn = 360 * (i - 1) / count } end
end)

shape.scatter = repeater(function(own, count)
  local radius, vary = take(own, "radius", "vary")
  local spots = chance.spots(count, radius, chance.dice(own.seed))
  return function(i, roll)
    return { at = { spots[i][1], 0, spots[i][2] }, turn = roll(180), scale = 1 + roll(vary or 0.2) }
  end
end)

local function with_sides_swapped(original)
  if not original.shapes then return original end
  local twin = setmetatable(copy(original), callable)
  twin.name = twin.name and twin.name:gsub("%u%l+", { Left = "Right", Right = "Left" })
  twin.shapes = shape.each(#original.shapes, function(i) return with_sides_swapped(original.shapes[i]) end)
  return twin
end

function shape.mirror(given)
  local own = copy(given)
  local half = shape.group(take_list(own))
  own[1], own[2] = half, with_sides_swapped(half) { scale = { -1, 1, 1 } }
  return shape.group(own)
end

-- Shapes

shape.faces = define("faces")
shape.blob = define("blob", function(own) own.lumps = own.lumps or 0.18 end)
shape.extrusion = define("extrusion", function(own) own.outline = take_list(own) end)

shape.box = define("box", function(own)
  if type(own.taper) == "number" then own.taper = { own.taper, own.taper } end
end)

shape.beam = define("box", function(own)
  local from, to, size = take(own, "from", "to", "size")
  if type(size) == "number" then size = { size, size } end
  own.at, own.turn = curve.between(from, to, 0.5), curve.aim(from, to)
  own.size = { size[1], size[2], curve.distance(from, to) }
end)

local function set_profile(own, points)
  own.profile = {}
  for i, point in ipairs(points) do
    own.profile[i] = { radius = point[1], height = point[2], color = point[3] }
  end
end

shape.lathe = define("lathe", function(own) set_profile(own, take_list(own)) end)

shape.cylinder = define("lathe", function(own)
  local radius, height, top, bevel = take(own, "radius", "height", "top", "bevel")
  top = top or radius
  set_profile(own, bevel
    and { { radius - bevel, 0 }, { radius, bevel }, { top, height - bevel }, { top - bevel, height } }
    or { { radius, 0 }, { top, height } })
end)

shape.cone = define("lathe", function(own)
  local radius, height = take(own, "radius", "height")
  set_profile(own, { { radius, 0 }, { 0, height } })
end)

shape.ring = define("lathe", function(own)
  local radius, thickness = take(own, "radius", "thickness")
  local half = thickness / 2
  set_profile(own, { { radius, -half }, { radius + half, 0 }, { radius, half }, { radius - half, 0 }, { radius, -half } })
  own.sides, own.capped = own.sides or 10, false
end)

shape.ball = define("lathe", function(own)
  assert(not own.scale, "a ball takes a size, not a scale")
  own.sides, own.scale = own.sides or 10, take(own, "size")
  if own.smooth == nil then own.smooth = true end
  local bands, points = math.max(3, own.sides // 2), {}
  for i = 0, bands do
    local angle = math.pi * i / bands
    points[i + 1] = { i < bands and math.sin(angle) / 2 or 0, -math.cos(angle) / 2 }
  end
  set_profile(own, points)
end)

shape.tube = define("tube", function(own)
  local points, radius, steps = take_list(own), take(own, "radius", "steps")
  if type(radius) == "number" then radius = { radius, radius } end
  for i, point in ipairs(points) do
    local here = point[4] or radius[1] + (radius[2] - radius[1]) * (i - 1) / (#points - 1)
    points[i] = { point[1], point[2], point[3], here }
  end
  own.path = curve.smooth(points, steps or 1)
end)

shape.leaf = define("faces", function(own)
  local from, to, width, arch = take(own, "from", "to", "width", "arch")
  from = from or { 0, 0, 0 }
  local length = curve.distance(from, to)
  local middle, rise = length * 0.5, arch or length * 0.15
  own.at, own.turn, own.twoSided = from, curve.aim(from, to), true
  -- Folded across its middle, so that it arches from its stalk to its tip in two triangles a side.
  own.points = { { 0, 0, 0 }, { -width / 2, rise, middle }, { 0, 0, length }, { width / 2, rise, middle } }
  own.faces = { { 1, 2, 4 }, { 2, 3, 4 } }
end)

shape.ground = function(given) return shape.faces(fields.ground(given)) end
shape.water = function(given) return shape.faces(fields.water(given)) end

-- The model

function shape.model(given)
  local own = copy(given)
  local occlusion, floor, sway, shadows, clips = take(own, "occlusion", "floor", "sway", "shadows", "clips")
  return ShapeModel {
    castsShadows = shadows ~= false,
    model = {
      body = describe(shape.group(own)),
      clips = describe_clips(clips or {}),
      occlusion = occlusion, floor = floor, sway = sway,
    },
  }
end

--- One model of many models set in place: each piece is { model = name, position, yaw, scale }, as
--- a room's furnishing lists them.
function shape.furnished(pieces)
  return shape.model { occlusion = 0.5,
    shape.each(#pieces, function(i)
      return shape.of(pieces[i].model) { at = pieces[i].position, turn = pieces[i].yaw, scale = pieces[i].scale }
    end),
  }
end

return shape
