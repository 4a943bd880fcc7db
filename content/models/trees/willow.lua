-- A weeping willow that leans towards +X.

local parts = require "_parts"

local LEAVES = { "#74B84C", "#9DD05A", "#C9E674" }

--- Each mass of leaves is { x, y, z, width }, and hangs its fronds on the side away from the trunk.
local masses = { { 0.5, 5.5, 0, 3.5 }, { 2.1, 4.7, 0.2, 2.7 }, { -1.2, 4.6, -0.3, 2.6 }, { 0.5, 4.6, 1.5, 2.4 }, { 0.4, 4.7, -1.5, 2.4 } }

local function fronds(mass, seed)
  local x, y, z, width = table.unpack(mass)
  local outward = math.deg(math.atan(x - masses[1][1], z - masses[1][3]))
  return shape.each(7, function(i, roll)
    local radius, drop = width / 2, roll(2, 3.4)
    return shape.tube { { 0, 0.45, radius * 0.55, 0 }, { 0, -0.1, radius * 0.86, 0.34 }, { 0, -drop * 0.6, radius * 1.04, 0.25 }, { 0, -drop, radius, 0 },
      at = { x, y, z }, turn = outward + (i - 4) * 30 + roll(7), sides = 4,
      color = { "#B9DF68", "#7DBE4E", "#9DD05A" }, material = "foliage", smooth = 0.5, jitter = 0.04 }
  end, seed)
end

return shape.model { occlusion = 0.7,
  shape.group { color = { palette.bark, palette.wood }, jitter = 0.05,
    shape.tube { { 0, -0.3, 0, 0.6 }, { -0.15, 1, 0, 0.42 }, { 0.35, 2.4, 0.1, 0.36 }, { 0.5, 4.8, 0, 0.2 }, steps = 2, sides = 7 },
    shape.tube { { 0.3, 2.2, 0.1 }, { 1.3, 3.1, 0.2 }, { 2, 4.4, 0.2 }, radius = { 0.25, 0.12 }, sides = 5 },
    shape.tube { { 0.1, 1.9, 0 }, { -0.7, 3, -0.2 }, { -1.1, 4.3, -0.3 }, radius = { 0.24, 0.12 }, sides = 5 },
  },
  parts.roots(0.46),
  parts.crowns { color = LEAVES, height = 0.62, table.unpack(masses) },
  shape.each(#masses - 1, function(i) return fronds(masses[i + 1], i) end),
}
