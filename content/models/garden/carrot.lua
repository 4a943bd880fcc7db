local parts = require "_parts"

local function three(plant) return shape.radial { count = 3, plant { at = { 0, 0, 0.25 } } } end

local function carrot(radius, height, leaves)
  return shape.group { turn = { 8, 0, 0 },
    shape.lathe { { radius * 0.7, -0.04 }, { radius, height * 0.7 }, { radius * 0.85, height * 0.92 }, { 0.02, height },
      sides = 7, smooth = 0.7, color = { "#E5701F", "#FF9F3A" } },
    shape.group { at = { 0, height - 0.02, 0 }, parts.rosette(4, leaves, leaves * 0.42, 0.13), parts.rosette(2, leaves * 1.2, 0.06, 0.11) },
  }
end

return parts.crop {
  three(parts.seedling(2) { scale = 0.8 }),
  three(parts.rosette(5, 0.3, 0.14, 0.1)),
  three(carrot(0.06, 0.07, 0.34)),
  three(carrot(0.115, 0.27, 0.4)),
}
