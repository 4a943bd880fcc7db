-- What the things that are gathered share.

local waste = require "models/waste/_parts"

local parts = {}

--- A knotted sack about 0.7 tall.
function parts.sack(color)
  return shape.group { color = { palette.shade(color, 0.75), palette.shade(color, 1.3) }, jitter = 0.07,
    shape.blob { at = { 0, 0.24, 0 }, size = { 0.66, 0.62, 0.6 }, lumps = 0.22, cut = 0.12, smooth = 0.3 },
    shape.lathe { { 0.13, 0.48 }, { 0.05, 0.58, palette.brass }, { 0.05, 0.62 }, { 0.15, 0.74 }, sides = 5, rough = 0.02 },
  }
end

--- These two lie on the ground.
function parts.bottle(color)
  return shape.lathe { { 0.08, 0 }, { 0.08, 0.08, palette.white }, { 0.08, 0.17 }, { 0.08, 0.24 }, { 0.03, 0.33 }, { 0.035, 0.41 },
    at = { 0, 0.08, -0.2 }, turn = { 86, 0, 0 }, sides = 5, color = color }
end

function parts.can(color)
  return shape.lathe { { 0.09, 0, palette.steel }, { 0.09, 0.04 }, { 0.085, 0.18, palette.steel }, { 0.09, 0.22 },
    at = { 0, 0.09, -0.1 }, turn = { 90, 0, 0 }, sides = 6, color = color }
end

--- The trodden dirt that rubbish lies on.
function parts.mound(width)
  return shape.blob { at = { 0, -0.04, 0 }, size = { width, 0.24, width * 0.9 }, lumps = 0.25, cut = 0.4, color = { waste.tar, "#5A4A3A" } }
end

--- The trunk of a pine that is bare up to above a person's head.
function parts.pine_trunk()
  local trees = require "models/trees/_parts"
  return {
    shape.tube { { 0, -0.3, 0, 0.36 }, { 0.06, 1, 0, 0.25 }, { 0, 3, 0, 0.19 }, { 0.04, 6.6, 0, 0.03 }, sides = 7, jitter = 0.05,
      color = { palette.bark, "#B0703F" } },
    trees.roots(0.26),
  }
end

return parts
