-- What all words of the screen kit share: placement, and sorting out options from parts.
local widget = {}

-- The lower and upper anchors of each place.
local PLACES = {
  top_left = { 0, 1 }, top = { 0.5, 1 }, top_right = { 1, 1 },
  left = { 0, 0.5 }, center = { 0.5, 0.5 }, right = { 1, 0.5 },
  bottom_left = { 0, 0 }, bottom = { 0.5, 0 }, bottom_right = { 1, 0 },
  top_edge = { 0, 1, 1, 1 }, bottom_edge = { 0, 0, 1, 0 },
  left_edge = { 0, 0, 0, 1 }, right_edge = { 1, 0, 1, 1 },
  fill = { 0, 0, 1, 1 },
}

--- `{ x, y }` from a number or a pair.
function widget.pair(value) return type(value) == "number" and { value, value } or value end

--- Anchors from a place's name, or from two or four fractions.
function widget.anchors(at)
  local place = type(at) == "table" and at or PLACES[at] or error(('there is no place "%s"'):format(at), 0)
  return { place[1], place[2] }, { place[3] or place[1], place[4] or place[2] }
end

local function rectangle(options)
  local min, max = widget.anchors(options.at or "center")
  local margin, size = widget.pair(options.margin or 0), widget.pair(options.size or 0)
  local before, after = { margin[1], margin[4] or margin[2] }, { margin[3] or margin[1], margin[2] }
  local position = options.position or { 0, 0 }
  local fields = { anchorMin = min, anchorMax = max, pivot = {}, position = {}, size = {} }

  for axis, length in ipairs { options.width or size[1], options.height or size[2] } do
    local pivot = options.pivot and options.pivot[axis] or (min[axis] + max[axis]) / 2
    local inward = before[axis] * (1 - pivot) - after[axis] * pivot
    fields.pivot[axis] = pivot
    fields.position[axis] = position[axis] + inward
    fields.size[axis] = min[axis] == max[axis] and length or -before[axis] - after[axis]
  end
  return Widget(fields)
end

local function layout_size(options)
  local at, grow, min_size = options.at, options.grow, options.min_size
  if not (at or grow or min_size) then return false end
  return LayoutSize {
    ignoreLayout = at and true, grow = widget.pair(grow == true and 1 or grow), minSize = min_size,
  }
end

--- Splits nested lists of parts into child nodes and the rest.
local function sort_parts(parts, children, others)
  for key, part in pairs(parts) do
    if type(key) == "number" and part then
      if is_node(part) then
        children[#children + 1] = part
      elseif type(part) ~= "table" or part["$type"] or part["$inside"] then
        others[#others + 1] = part
      else
        sort_parts(part, children, others)
      end
    end
  end
  return children, others
end

--- Makes a word of the kit: `word "Name" { options and parts }`. `build(options, children)` gives the
--- word's own parts, with the author's child nodes among them. An option that nothing reads is a
--- mistake.
function widget.define(defaults, build)
  return function(name)
    return function(given)
      local was_read = {}
      local options = setmetatable({}, {
        __index = function(_, key)
          was_read[key] = true
          if given[key] == nil then return defaults[key] end
          return given[key]
        end,
      })
      local children, components = sort_parts(given, {}, {})
      local own = build(options, children)
      local scale, rotation = options.scale, options.rotation
      local result = node(name) {
        active = options.active,
        scale = scale and { scale, scale, scale },
        rotation = rotation and { 0, 0, rotation },
        rectangle(options), layout_size(options), own,
      }(components)

      for key in pairs(given) do
        if type(key) == "string" and not was_read[key] then
          error(('"%s" has no use for the option "%s"'):format(name, key), 0)
        end
      end
      return result
    end
  end
end

return widget
