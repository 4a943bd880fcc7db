-- A small plot dug straight into the ground: two by two cells of tilled earth in a ring of field
-- stones, with a few tufts where the edging meets the grass. Its joint "Earth" is the soil.
local parts = require "_parts"

local HALF = 1          -- The soil reaches a cell's width to each side of the middle.
local STONE = 0.2       -- How wide the edging stones are.
local SOIL_TOP = parts.plot_soil_height
local STONES = { palette.stone, palette.stone_light, palette.stone_dark }

--- Field stones along one side, from corner to corner, each of its own size and turn.
local function edging(side)
  return shape.each(7, function(i, roll)
    local along = -HALF - STONE / 2 + (i - 1) * (2 * HALF + STONE) / 6
    return shape.blob { on = { along, 0, HALF + STONE / 2 + roll(-0.02, 0.02) }, turn = roll(0, 180) + side * 90,
      size = { roll(0.24, 0.32), roll(0.11, 0.16), roll(0.2, 0.26) }, lumps = 0.3, detail = 1, cut = 0.3,
      color = STONES[1 + math.floor(roll(0, 2.99))] }
  end)
end

--- A ridge of heaped earth along X, between two furrows, where a row of seeds goes in.
local function ridge(z, seed)
  return shape.blob { on = { 0, SOIL_TOP - 0.06, z }, size = { 2 * HALF - 0.12, 0.12, 0.36 }, lumps = 0.15, detail = 2,
    cut = 0.5, seed = seed, color = { "#6E4A30", "#8C603F" } }
end

return shape.model {
  shape.radial { count = 4, function(i) return edging(i) end },
  -- The tilled earth, a little raised, and the ridges that the seeds go into.
  shape.box { on = { 0, 0, 0 }, size = { 2 * HALF + 0.05, SOIL_TOP - 0.05, 2 * HALF + 0.05 }, bevel = 0.03, rough = 0.01,
    color = "#5E3F28" },
  ridge(-0.5, 1), ridge(0.5, 2),
  shape.joint "Earth" { at = { 0, SOIL_TOP, 0 } },
  -- Tufts of grass at the corners, where the spade did not reach.
  shape.each(4, function(i, roll)
    local x, z = (i <= 2) and -1 or 1, (i % 2 == 0) and -1 or 1
    return shape.group { at = { x * (HALF + 0.2), 0, z * (HALF + 0.2) },
      parts.rosette(5, roll(0.14, 0.2), 0.1, 0.05, { palette.leaf_dark, palette.leaf_light }) }
  end),
}
