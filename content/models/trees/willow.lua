-- A weeping willow that leans towards +X.

local parts = require "_parts"

local LEAVES = { "#7DBE4E", "#9DD05A", "#CDE878" }

--- Each is { x, y, z, width }. The first is the top, and the others hang round it.
local masses = { { 0.5, 5.5, 0, 3 }, { 2.1, 4.6, 0.2, 2.4 }, { -1.2, 4.5, -0.3, 2.4 }, { 0.3, 4.5, 1.5, 2.2 }, { 0.6, 4.7, -1.5, 2.2 } }

--- Strands that spill over a mass of leaves, across `arc` degrees on the side away from the trunk.
local function fronds(mass, arc, longest)
  local x, y, z, width = table.unpack(mass)
  local outward, count = math.deg(math.atan(x - masses[1][1], z - masses[1][3])), 8
  return shape.each(count, function(i, roll)
    local radius, drop = width / 2, longest * roll(0.55, 1)
    return shape.tube {
      { 0, radius * 0.7, radius * 0.5, 0 }, { 0, 0.1, radius * 0.92, 0.36 }, { 0, -drop * 0.65, radius * 1.14, 0.26 }, { 0, -drop, radius * 1.12, 0 },
      at = { x, y, z }, turn = outward + arc * ((i - 0.5) / count - 0.5) + roll(7), sides = 3,
      color = { "#C3E470", palette.mix("#6FB44A", "#98CE58", roll(0, 1)), "#B2DB68" }, material = "foliage", smooth = 0.7,
    }
  end, x)
end

return shape.model { material = "foliage", occlusion = 0.7,
  shape.group { color = { palette.bark, palette.wood }, jitter = 0.05,
    shape.tube { { 0, -0.3, 0, 0.6 }, { -0.15, 1, 0, 0.42 }, { 0.35, 2.4, 0.1, 0.36 }, { 0.5, 4.8, 0, 0.2 }, steps = 2, sides = 7 },
    shape.tube { { 0.3, 2.2, 0.1 }, { 1.3, 3.1, 0.2 }, { 2, 4.4, 0.2 }, radius = { 0.25, 0.12 }, sides = 5 },
    shape.tube { { 0.1, 1.9, 0 }, { -0.7, 3, -0.2 }, { -1.1, 4.3, -0.3 }, radius = { 0.24, 0.12 }, sides = 5 },
  },
  parts.roots(0.46),
  parts.twigs({ 0.5, 4.8, 0 }, 1.55),
  parts.twigs({ 2, 4.3, 0.2 }, 1.05),
  parts.twigs({ -1.1, 4.2, -0.3 }, 1.05),
  shape.joint "Leaves" {
    parts.crowns { color = LEAVES, height = 0.85, table.unpack(masses) },
    fronds(masses[1], 360, 1.6),
    shape.each(#masses - 1, function(i) return fronds(masses[i + 1], 230, 3.1) end),
  },
}
