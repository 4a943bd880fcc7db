-- What the trees and bushes share. A broadleaved tree keeps its crown in the joint "Leaves", and
-- stands bare without it. Its wood is "foliage" too, so that all of it thins out before the camera.

local parts = {}

parts.green = { palette.leaf_dark, palette.leaf, palette.leaf_light }

--- Masses of leaves, each { x, y, z, width }. `color` is a gradient, and `detail` as for a blob.
function parts.crowns(given)
  return shape.each(#given, function(i, roll)
    local x, y, z, width = table.unpack(given[i])
    return shape.blob {
      at = { x, y, z }, size = { width, width * (given.height or 0.8), width }, turn = roll(180),
      detail = given.detail, cut = 0.04, lumps = 0.22,
      color = given.color or parts.green, material = "foliage", smooth = 0.3, jitter = 0.04,
    }
  end)
end

--- Roots that spread from a trunk of that radius.
function parts.roots(radius)
  return shape.radial { count = 5, color = palette.bark, function(_, roll)
    return shape.tube { { 0, radius * 1.7, radius * 0.3 }, { 0, radius * 0.4, radius * 1.2 }, { roll(0.1), -0.12, radius * roll(2, 2.6) },
      radius = { radius * 0.6, radius * 0.2 }, sides = 3 }
  end }
end

--- Crooked twigs that spread from the end of a limb, and stay within a crown `reach` in radius.
function parts.twigs(at, reach, color)
  return shape.radial { at = at, count = 3, seed = math.floor(at[2] * 10), turn = at[2] * 90, color = color or palette.bark,
    function(_, roll)
      local elbow = { roll(0.15), reach * roll(0.15, 0.4), reach * 0.5 }
      return shape.group {
        shape.tube { { 0, -0.25, 0 }, elbow, { roll(0.3), reach * roll(0.6, 0.85), reach * 0.62 }, radius = { reach * 0.085, 0 }, sides = 3 },
        shape.tube { elbow, { roll(0.4), elbow[2] + 0.1, reach * 0.92 }, radius = { reach * 0.04, 0 }, sides = 3 },
      }
    end,
  }
end

--- A broad tree with a forked trunk, about 6 tall.
function parts.broad_tree(color)
  return {
    shape.group { color = { palette.bark, palette.wood }, jitter = 0.05,
      shape.tube { { 0, -0.3, 0, 0.46 }, { 0.12, 1, 0.05, 0.33 }, { -0.1, 2.1, 0, 0.3 }, { 0.15, 4, 0, 0.16 }, steps = 2, sides = 7 },
      shape.tube { { -0.05, 1.7, 0 }, { -0.9, 2.4, 0.2 }, { -1.4, 3.3, 0.3 }, radius = { 0.2, 0.1 }, sides = 5 },
      shape.tube { { 0, 2, 0 }, { 0.9, 2.6, -0.1 }, { 1.4, 3.5, -0.2 }, radius = { 0.19, 0.1 }, sides = 5 },
    },
    parts.roots(0.36),
    parts.twigs({ 0.15, 4, 0 }, 1.7),
    parts.twigs({ -1.4, 3.3, 0.3 }, 1.1),
    parts.twigs({ 1.4, 3.5, -0.2 }, 1.1),
    shape.joint "Leaves" {
      parts.crowns { color = color,
        { 0, 4.8, 0, 3.3 }, { -1.55, 3.7, 0.3, 2.5 }, { 1.6, 3.9, -0.2, 2.6 },
        { 0.3, 3.6, 1.4, 2.2 }, { -0.3, 3.8, -1.4, 2.3 }, { 0.9, 5.5, 0.4, 1.7 },
      },
    },
  }
end

--- The tiers of a conifer, from `bottom` to `top`: each a shallow cone over a straight one.
function parts.tiers(given)
  local spacing = (given.top - given.bottom) / (given.count + 0.7)
  return shape.each(given.count, function(i, roll)
    local radius = given.radius * (1 - (i - 1) / (given.count + 0.6))
    return shape.lathe { { 0, 0.25 * spacing }, { radius, 0 }, { 0, spacing * 1.8 },
      at = { roll(0.06), given.bottom + (i - 1) * spacing, roll(0.06) }, turn = { roll(4), roll(180), roll(4) },
      sides = given.sides, rough = radius * 0.07, material = "foliage", smooth = 0.25, jitter = 0.04,
      color = { palette.mix(palette.pine, palette.pine_light, (i - 1) / given.count * 0.6), palette.pine_light },
    }
  end)
end

return parts
