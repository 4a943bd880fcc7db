local parts = require "_parts"

local function leaves(count, reach)
  return shape.group { at = { 0, 0.03, 0 }, parts.rosette(count, 0.13, reach, reach * 0.62, { palette.leaf_dark, palette.leaf }) }
end

local function gourd(scale, color)
  return shape.group { scale = scale,
    shape.radial { count = 7,
      shape.ball { at = { 0, 0.22, 0.16 }, size = { 0.3, 0.5, 0.4 }, sides = 7, smooth = 0.9, color = color },
    },
    shape.tube { { 0, 0.36, 0 }, { 0.01, 0.52, 0 }, { 0.09, 0.6, 0 }, radius = { 0.06, 0.03 }, sides = 5, color = palette.leaf_dark },
  }
end

local blossom = shape.lathe { { 0.015, 0 }, { 0.04, 0.16 }, { 0.12, 0.26 }, { 0, 0.2 }, sides = 5, color = palette.yellow }

return parts.crop {
  parts.seedling(2) { scale = 1.25 },
  { leaves(5, 0.38), blossom },
  { leaves(6, 0.46), gourd(0.55, { "#6FA544", "#C5D664" }) },
  { leaves(7, 0.6), gourd(1, { "#E06F24", "#FFA53E" }) },
}
