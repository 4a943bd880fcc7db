-- A travel point: a pillar with finger boards on a compass rose, under a "Crystal" that floats and turns.

local GLOW = { "#3FB9D9", "#D8FBFF" }

local function finger(height, turn, color)
  return shape.group { at = { 0, height, 0 }, turn = turn,
    shape.extrusion { { 0, -0.11 }, { 0, 0.11 }, { 0.68, 0.11 }, { 0.84, 0 }, { 0.68, -0.11 }, depth = 0.06, color = color },
  }
end

return shape.model { occlusion = 0.7,
  shape.lathe { { 1.3, -0.1 }, { 1.2, 0.08, palette.stone_light }, { 0, 0.08 }, sides = 8, smooth = 0, color = palette.stone },
  shape.radial { count = 4,
    shape.extrusion { { -0.24, 0.3 }, { 0, 1.12 }, { 0.24, 0.3 }, at = { 0, 0.08, 0 }, turn = { 90, 0, 0 }, depth = 0.04, color = palette.machine },
  },
  shape.lathe { { 0.48, 0.08 }, { 0.42, 0.36 }, { 0.29, 0.44, palette.stone_light }, { 0.21, 1.62, palette.brass }, { 0.36, 1.8 }, { 0.1, 1.76 },
    sides = 6, smooth = 0, jitter = 0.06, color = palette.stone },
  finger(1.38, 20, palette.roof), finger(1.1, 165, palette.machine), finger(0.82, -25, palette.brass),
  shape.joint "Crystal" { at = { 0, 2.3, 0 },
    shape.lathe { { 0, -0.42 }, { 0.24, 0 }, { 0, 0.46 }, sides = 5, smooth = 0, jitter = 0.12, material = "glow", color = GLOW },
    shape.ring { radius = 0.44, thickness = 0.06, sides = 10, turn = { 22, 0, 0 }, color = palette.brass },
  },
}
