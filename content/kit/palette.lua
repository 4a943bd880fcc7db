-- The colours of the world. Models take theirs from here, so that everything sits well together.

local palette = {
  grass = "#7CC35A", grass_light = "#A5D666", grass_dark = "#4E9F4A",
  leaf = "#6DB84E", leaf_light = "#B1DB62", leaf_dark = "#3C8A48",
  pine = "#2F7A57", pine_light = "#62AC68",
  dead_grass = "#8A7F55", dead_leaf = "#6B6248",

  water = "#4FB8D6", water_shallow = "#92E0DA", foul_water = "#5F6B3A",
  soil = "#7A5236", path = "#DDBE88", sand = "#E6D29E",
  stone = "#9A9CA5", stone_light = "#C3C2C0", stone_dark = "#767A88",

  wood = "#A9744A", wood_light = "#CFA06C", wood_dark = "#734A32", bark = "#80583C",
  straw = "#E8C468", rope = "#D8BC88", plaster = "#FBEBCB", roof = "#C8553D",
  machine = "#3F8F8B", brass = "#F2B84B", iron = "#4B5160", steel = "#B4BEC8", rust = "#A85A32",
  glass = "#9AD6EA", lamplight = "#FFDC85",

  white = "#FFFAF0", black = "#2E2A30", red = "#E2504A", orange = "#F28C33", yellow = "#FFD447",
  pink = "#F79BB8", purple = "#9B7BDC", blue = "#5C9BE8", skin = "#F5C59F",
}

local function channels(color)
  local value = tonumber(color:sub(2, 7), 16)
  return value >> 16, value >> 8 & 255, value & 255
end

local function hex(red, green, blue)
  local function byte(value) return math.max(0, math.min(255, math.floor(value + 0.5))) end
  return ("#%02X%02X%02X"):format(byte(red), byte(green), byte(blue))
end

--- `from` at a `share` of 0 or less, `to` at 1 or more.
function palette.mix(from, to, share)
  local t = math.max(0, math.min(1, share))
  local r1, g1, b1 = channels(from)
  local r2, g2, b2 = channels(to)
  return hex(r1 + (r2 - r1) * t, g1 + (g2 - g1) * t, b1 + (b2 - b1) * t)
end

--- Darker below a `factor` of 1, lighter above.
function palette.shade(color, factor)
  local red, green, blue = channels(color)
  return hex(red * factor, green * factor, blue * factor)
end

return setmetatable(palette, {
  __index = function(_, name) error(("the palette has no colour %q"):format(name), 2) end,
})
