local parts = require "_parts"

local GREEN, PALE, GOLD = { palette.leaf, palette.leaf_light }, { palette.leaf_light, "#D5DE72" }, { "#D9A441", "#FFDD70" }

local function stand(count, height, color, ear)
  return shape.scatter { count = count, radius = 0.34, vary = 0.18, material = "crop", upward = 0.5, color = color,
    -- The stalk narrows to a point inside its ear.
    shape.tube { { 0, -0.02, 0, 0.02 }, { 0, height, 0.06, 0 }, sides = 3 },
    shape.leaf { from = { 0, 0.05, 0 }, to = { 0, height * 0.6, -0.18 }, width = 0.06 },
    -- The ear starts at a point inside the stalk's tip, so it needs no cap.
    shape.lathe { { 0, 0 }, { 0.05, 0.09 }, { 0, 0.3 }, sides = 4, at = { 0, height - 0.02, 0.06 },
      turn = { 18, 0, 0 }, scale = ear },
  }
end

local function tufts(height)
  return shape.scatter { count = 7, radius = 0.32, vary = 0.25, parts.rosette(3, height, height * 0.25, 0.06, GREEN) }
end

return parts.crop { tufts(0.2), tufts(0.45), stand(10, 0.58, PALE, 0.75), stand(12, 0.74, GOLD, 1.25) }
