local parts = require "_parts"

local function three(plant) return shape.radial { count = 3, plant { at = { 0, 0, 0.25 } } } end

local function carrot(radius, height, leaves)
  return shape.group { turn = { 8, 0, 0 },
    shape.lathe { { radius * 0.7, -0.04 }, { radius, height * 0.7 }, { radius * 0.85, height * 0.92 }, { 0.02, height },
      sides = 7, smooth = 0.7, color = { "#E5701F", "#FF9F3A" } },
    shape.group { at = { 0, height - 0.02, 0 }, parts.rosette(5, leaves * 0.85, leaves * 0.6, 0.16), parts.rosette(2, leaves * 1.15, 0.08, 0.14) },
  }
end

return parts.crop {
  three(parts.seedling(2) { scale = 0.9 }),
  three(parts.rosette(6, 0.3, 0.2, 0.15)),
  three(carrot(0.06, 0.07, 0.34)),
  three(carrot(0.115, 0.27, 0.4)),
}
