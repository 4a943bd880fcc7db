-- What the small plants share.

local parts = {}

--- `count` blades of grass that fan out from the origin.
function parts.blades(count, height, width, color)
  return shape.scatter { count = count, radius = width * 1.3, vary = 0.3, material = "foliage", upward = 0.85,
    color = color or { palette.grass_dark, "#A9DA62" },
    function(_, roll)
      return shape.faces { twoSided = true, faces = { { 1, 2, 3 } },
        points = { { -width / 2, -0.03, 0 }, { roll(0.1), height, height * roll(0.15, 0.5) }, { width / 2, -0.03, 0 } } }
    end,
  }
end

--- A clump of `count` stalks, each of which carries `head`.
function parts.flowers(count, height, head)
  return shape.model { occlusion = 0, shadows = false, sway = 0.5, material = "foliage",
    parts.blades(6, height * 0.8, 0.13),
    shape.scatter { count = count, radius = 0.34, vary = 0.25,
      shape.tube { { 0, -0.03, 0, 0.022 }, { 0, height, 0.06, 0 }, sides = 3, color = palette.grass_dark, upward = 0.6 },
      head { at = { 0, height, 0.06 }, turn = { 24, 0, 0 } },
    },
  }
end

--- A flower that is open to the sky.
function parts.blossom(color, heart)
  local points, faces = { { 0, -0.02, 0 } }, {}
  -- Each petal is one triangle, which widens from the heart.
  for petal = 0, 4 do
    table.insert(points, curve.around(petal * 72 - 24, 0.125, 0.03))
    table.insert(points, curve.around(petal * 72 + 24, 0.125, 0.03))
    table.insert(faces, { 1, #points - 1, #points })
  end
  return shape.group { upward = 0.7,
    shape.faces { points = points, faces = faces, twoSided = true, color = color },
    shape.cone { radius = 0.05, height = 0.04, sides = 3, color = heart },
  }
end

--- A round bush about 1 tall.
function parts.bush()
  local trees = require "models/trees/_parts"
  return {
    trees.crowns { { 0, 0.45, 0, 1.4 } },
    trees.crowns { detail = 1, { 0.65, 0.28, 0.2, 1 }, { -0.6, 0.25, 0.25, 0.95 }, { 0, 0.2, -0.6, 0.9 } },
  }
end

return parts
