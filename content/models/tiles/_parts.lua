-- What the ground tiles share. A tile is 4 by 4 round its origin, with its top at y = 0.

local parts = { half = 2, lawn = palette.mix(palette.grass, "#8DBB4C", 0.6) }

function parts.model(shapes)
  return shape.model { occlusion = 0, shadows = false, material = "ground", shapes }
end

--- A level sheet of cells `step` wide. `color` and `warp` are as for `shape.ground`.
function parts.sheet(step, color, warp)
  return shape.ground { from = { -parts.half, -parts.half }, to = { parts.half, parts.half }, step = step, jitter = 0,
    height = function() return 0 end, color = color, warp = warp }
end

--- Turf that is mottled in the middle and plain at the rim, so that tiles meet without a seam.
function parts.turf(x, z, seed)
  local patches = chance.noise(x + seed, z, 2.2) * curve.ease(parts.half, 0.6, math.max(math.abs(x), math.abs(z)))
  return palette.mix(parts.lawn, patches > 0 and "#B4CF5C" or palette.grass_dark, math.abs(patches) * 0.7)
end

return parts
