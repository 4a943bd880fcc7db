-- Spells out the shape kit's short forms, into the plain data that the compiler builds from.

local is_paint = { color = true, jitter = true, smooth = true, upward = true, material = true }

local function on_all_axes(value)
  return type(value) == "number" and { value, value, value } or value
end

local spell_out = {
  size = on_all_axes,
  scale = on_all_axes,
  turn = function(value) return type(value) == "number" and { 0, value, 0 } or value end,
  color = function(value) return type(value) == "string" and { value } or value end,
  smooth = function(value) return value == true and 1 or value or 0 end,
}

local function describe(shape)
  if shape.described then return shape.described end
  local plain = { paint = {} }
  for key, value in pairs(shape) do
    if spell_out[key] then value = spell_out[key](value) end
    local owner = is_paint[key] and plain.paint or plain
    owner[key] = value
  end
  if plain.on then plain.at, plain.stands, plain.on = plain.on, true, nil end
  return plain
end

function spell_out.shapes(shapes)
  local list = {}
  for i, shape in ipairs(shapes) do list[i] = describe(shape) end
  return list
end

return describe
