-- A sliding double door for a doorway of 2.6 by 3.2 in a wall that runs along Z. The leaves hang on
-- the +X face of the wall and part along Z; the lock sign on each leaf shows while the door is locked.

local parts = require "models/bunker/_parts"

local WIDTH, HEIGHT, FACE = 1.32, 3.2, 0.46

--- A leaf, centred at z = 0, with its window, its warning band and its handle groove.
local function leaf(side)
  return {
    shape.box { on = { FACE, 0, 0 }, size = { 0.12, HEIGHT, WIDTH }, bevel = 0.03, color = palette.machine },
    shape.box { at = { FACE + 0.065, 2.35, 0 }, size = { 0.02, 0.6, 0.7 }, bevel = 0.01, color = parts.dark },
    shape.box { at = { FACE + 0.07, 2.35, 0 }, size = { 0.02, 0.5, 0.6 }, color = palette.glass, material = "glow" },
    parts.warning_band { at = { FACE + 0.065, 0.35, 0 }, length = WIDTH - 0.12, height = 0.14, depth = 0.02, turn = 90 },
    shape.box { at = { FACE + 0.07, 1.2, side * (WIDTH / 2 - 0.12) }, size = { 0.03, 0.5, 0.06 }, color = palette.brass },
  }
end

--- A red sign with a padlock, which lights while the door is locked.
local function lock_sign(side)
  return shape.group { at = { FACE + 0.09, 1.55, side * (WIDTH / 2 - 0.24) },
    shape.box { size = { 0.03, 0.36, 0.3 }, bevel = 0.01, color = palette.red, material = "glow" },
    shape.box { at = { 0.02, -0.04, 0 }, size = { 0.02, 0.12, 0.16 }, color = palette.white, material = "glow" },
    shape.box { at = { 0.02, 0.06, -0.05 }, size = { 0.02, 0.1, 0.03 }, color = palette.white, material = "glow" },
    shape.box { at = { 0.02, 0.06, 0.05 }, size = { 0.02, 0.1, 0.03 }, color = palette.white, material = "glow" },
    shape.box { at = { 0.02, 0.115, 0 }, size = { 0.02, 0.03, 0.13 }, color = palette.white, material = "glow" },
  }
end

return shape.model { occlusion = 0.4,
  -- The lintel, with its track, over the whole slide.
  shape.box { at = { FACE, HEIGHT + 0.12, 0 }, size = { 0.2, 0.24, 2 * 2.6 + 0.2 }, bevel = 0.03, color = palette.iron },
  shape.box { at = { FACE + 0.11, HEIGHT + 0.12, 0 }, size = { 0.02, 0.08, 2 * 2.6 }, color = palette.brass },
  shape.joint "LeftLeaf" { at = { 0, 0, -WIDTH / 2 }, leaf(-1) },
  shape.joint "RightLeaf" { at = { 0, 0, WIDTH / 2 }, leaf(1) },
  shape.joint "Lock" { lock_sign(-1), lock_sign(1) },
}
