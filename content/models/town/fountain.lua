-- The joint "Basin" is its water, and a jet belongs at "Spout".

local STONE = { "#B4B0B2", "#E2DBCC" }

return shape.model { occlusion = 0.6,
  shape.lathe { { 2.2, 0 }, { 2.2, 0.14 }, { 1.95, 0.14 }, { 1.9, 0.5 }, { 2.02, 0.54 }, { 2.02, 0.68 }, { 1.62, 0.68 }, { 1.62, 0.2, palette.machine }, { 0, 0.2 },
    sides = 8, color = STONE },
  shape.lathe { { 0.5, 0.2 }, { 0.42, 0.7 }, { 0.22, 0.9 }, { 0.26, 1.3 }, { 0.95, 1.6 }, { 1, 1.75 }, { 0.85, 1.75 }, { 0.2, 1.6 }, { 0.14, 2.1 },
    { 0.42, 2.3 }, { 0.44, 2.4 }, { 0.1, 2.36, palette.brass }, { 0.17, 2.56, palette.brass }, { 0, 2.8 }, sides = 8, color = STONE },
  shape.joint "Basin" {
    shape.water { from = { -1.8, -1.8 }, to = { 1.8, 1.8 }, step = 0.6, level = 0.52, depth = 0.4,
      height = function(x, z) return 0.1 + 0.2 * (x * x + z * z) end,
      warp = function(x, z)
        local squeeze = math.min(1, 1.72 / math.max(0.01, math.sqrt(x * x + z * z)))
        return x * squeeze, z * squeeze
      end },
  },
  shape.joint "Spout" { at = { 0, 2.7, 0 } },
}
