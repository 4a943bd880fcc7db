-- A piece of cliff about 5 wide and 3.5 tall, with turf on its ledges. Sink several into a slope.

local function block(x, z, width, height, turn)
  return shape.group { at = { x, 0, z }, turn = turn,
    shape.lathe { { 0.56, -1.5 }, { 0.54, height * 0.45 }, { 0.46, height * 0.92 }, { 0.38, height },
      scale = { width, 1, width * 0.85 }, sides = 6, rough = 0.05, jitter = 0.07, seed = width,
      color = { palette.stone_dark, palette.stone, palette.stone_light } },
    shape.lathe { { 0.47, height - 0.22 }, { 0.42, height + 0.08 }, { 0, height + 0.25 },
      scale = { width, 1, width * 0.85 }, sides = 6, rough = 0.03, material = "foliage", color = { palette.grass_dark, palette.grass } },
  }
end

return shape.model { sway = 0, occlusion = 0.7,
  block(0, -0.4, 3.4, 3.2, 0),
  block(1.7, 0.5, 2.3, 1.9, 25),
  block(-1.6, 0.6, 2, 1.1, -20),
}
