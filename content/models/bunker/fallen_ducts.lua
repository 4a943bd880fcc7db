-- Ducts that have come down across the passage. The gap under them is 1.35 high.

local parts = require "_parts"

local function rubble(x, seed)
  return shape.scatter { at = { x, 0, 0 }, count = 6, radius = 0.6, vary = 0.4, seed = seed,
    shape.blob { at = { 0, 0.12, 0 }, size = { 0.6, 0.5, 0.55 }, detail = 1, rough = 0.04, color = { palette.stone, parts.concrete } },
  }
end

return shape.model { occlusion = 0.6,
  parts.duct { at = { 0, 1.76, -0.3 }, turn = { 0, 3, 1.5 }, length = 4.9, radius = 0.33, color = palette.steel },
  parts.duct { at = { 0, 1.66, 0.35 }, turn = { 0, -4, -2 }, length = 4.9, radius = 0.2, color = parts.copper },
  shape.beam { from = { -2.3, 3.9, 0.2 }, to = { -0.9, 2, 0.1 }, size = { 0.3, 0.26 }, color = palette.machine },
  parts.warning_band { at = { 0, 1.72, -0.68 }, turn = { 0, 3, -2 }, length = 2.1, height = 0.24, depth = 0.05 },
  shape.mirror {
    shape.box { on = { 1.85, 0, 0 }, size = { 1.05, 0.8, 1.3 }, turn = 6, bevel = 0.08, rough = 0.03, color = palette.stone },
    shape.box { on = { 1.9, 0.78, 0 }, size = { 0.9, 0.62, 1.15 }, turn = -9, bevel = 0.08, rough = 0.03, color = parts.concrete },
  },
  shape.group { at = { 0, 0, -0.75 }, scale = 0.6, rubble(-3.1, 1), rubble(3.2, 2) },
  shape.group { at = { 0, 0, 0.8 }, scale = 0.6, rubble(3, 3) },
  -- Arrows on the floor show the way through.
  shape.row { at = { 0, 0.005, -1.3 }, count = 3, step = { 0, 0, 0.7 },
    shape.mirror { shape.beam { from = { 0.42, 0, -0.18 }, to = { -0.03, 0, 0.18 }, size = { 0.14, 0.02 }, color = palette.brass } },
  },
}
