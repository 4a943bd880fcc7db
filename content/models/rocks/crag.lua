-- A piece of cliff about 5 wide and 3.5 tall, with turf on its ledges. Sink several into a slope.

local STONE = { "#85828C", "#A8A5A6", "#D2CCC0" }

local function block(x, z, width, height, turn)
  return shape.group { at = { x, 0, z }, turn = turn, scale = { width, height, width * 0.85 },
    shape.lathe { { 0.62, -0.5 }, { 0.55, 0.3 }, { 0.44, 0.55 }, { 0.45, 0.82 }, { 0.32, 1 }, sides = 6, rough = 0.06, jitter = 0.08, color = STONE },
    shape.lathe { { 0.43, 0.92 }, { 0.33, 1.04 }, { 0, 1.08 }, sides = 6, rough = 0.025, material = "foliage", smooth = 0.5,
      color = { palette.leaf, palette.grass_light } },
  }
end

return shape.model { sway = 0, occlusion = 0.7,
  block(0, -0.4, 3.4, 3.2, { -5, 0, 6 }),
  block(1.7, 0.6, 2.4, 1.9, { 4, 25, -8 }),
  block(-1.6, 0.8, 2, 1.1, { 6, -20, 7 }),
}
