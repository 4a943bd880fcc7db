-- A switch cabinet for a wall, facing +Z, with its lever, a lamp and the conduit that runs up from it.

local parts = require "models/bunker/_parts"

return shape.model { occlusion = 0.5, floor = false,
  shape.box { at = { 0, 1.45, 0.14 }, size = { 0.7, 0.9, 0.28 }, bevel = 0.04, color = "#5E7F82" },
  shape.box { at = { 0, 1.45, 0.285 }, size = { 0.6, 0.8, 0.02 }, color = "#6E9194" },
  parts.warning_band { at = { 0, 1.8, 0.3 }, length = 0.5, height = 0.08, depth = 0.02 },
  shape.box { at = { 0.38, 1.35, 0.14 }, size = { 0.06, 0.3, 0.12 }, color = parts.dark },
  shape.beam { from = { 0.42, 1.35, 0.14 }, to = { 0.5, 1.6, 0.22 }, size = 0.04, color = parts.dark },
  shape.ball { at = { 0.5, 1.6, 0.22 }, size = 0.09, sides = 6, color = palette.red },
  shape.ball { at = { -0.18, 1.12, 0.3 }, size = 0.07, sides = 6, color = palette.leaf_light, material = "glow" },
  shape.cylinder { at = { 0.15, 1.9, 0.1 }, radius = 0.05, height = 2.4, sides = 6, color = palette.iron },
  shape.cylinder { at = { -0.15, 1.9, 0.1 }, radius = 0.04, height = 2.4, sides = 6, color = palette.iron },
}
