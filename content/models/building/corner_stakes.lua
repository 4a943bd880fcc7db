-- The corner of a building plot: a flag, with a cord that runs along +X and one along +Z.

local REACH = 1.8

local function stake(height)
  return shape.lathe { { 0.055, -0.3 }, { 0.06, height }, { 0, height + 0.05 }, sides = 5, color = { palette.wood, palette.wood_light } }
end

local side = shape.group {
  stake(0.55) { at = { 0, 0, REACH } },
  shape.tube { { 0, 0.6, 0 }, { 0, 0.42, REACH / 2 }, { 0, 0.45, REACH }, radius = 0.022, sides = 3, steps = 2, color = palette.rope },
}

return shape.model {
  stake(1.25),
  shape.extrusion { { 0, -0.16 }, { 0.5, 0 }, { 0, 0.16 }, at = { 0.03, 1.05, 0 }, depth = 0.03, color = palette.orange },
  side, side { turn = 90 },
}
