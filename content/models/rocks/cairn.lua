-- Flat stones that somebody has balanced on each other, a little taller than a person.

local function slab(height, width, thickness, lean, color)
  return shape.blob { at = { lean / 60, height, 0 }, turn = { 0, 70 * height, lean }, size = { width, thickness, 0.85 * width },
    lumps = 0.12, rough = 0.04, color = color }
end

local grey, sandy = { palette.stone, palette.stone_light }, { "#B98F62", "#E6CBA0" }

return shape.model { jitter = 0.05,
  slab(0.3, 1.9, 0.85, 0, grey),
  slab(0.87, 1.45, 0.52, 5, sandy),
  slab(1.28, 1.1, 0.46, -6, grey),
  slab(1.62, 0.8, 0.36, 7, sandy),
  slab(1.94, 0.46, 0.4, -4, grey),
}
