local parts = require "_parts"

local stake = shape.box { on = { 0, -0.05, 0 }, size = { 0.05, 1.3, 0.05 }, turn = { 0, 20, 2 }, color = palette.wood_light }

local function bush(tiers)
  return shape.each(tiers, function(i)
    local y, reach = 0.24 * i, 0.42 - 0.05 * i
    return shape.group { at = { 0, y, 0 }, turn = 40 * i,
      shape.blob { size = { reach, 0.32, reach }, detail = 1, material = "crop", color = { palette.leaf_dark, palette.leaf } },
      parts.rosette(4, 0.04, reach, 0.24),
    }
  end)
end

local function fruit(size, color)
  return shape.each(6, function(i)
    return shape.ball { at = curve.around(137 * i, 0.29 - 0.015 * i, 0.2 + 0.11 * i), size = { size, size * 0.9, size },
      sides = 7, color = color }
  end)
end

return parts.crop {
  parts.seedling(3),
  { stake, bush(2) },
  { stake, bush(4), fruit(0.12, "#CFE07A") },
  { stake, bush(4), fruit(0.22, { "#D5342C", "#FF6A4D" }) },
}
