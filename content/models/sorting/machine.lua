-- The recycling machine: two hoppers on a green body, a belt that carries the sorted garbage away, and a
-- long sorting table in front, where the tubes stand. It faces +Z; the table's top is at 0.8.

local body, trim = palette.machine, palette.shade(palette.machine, 0.7)

local function hopper(x)
  return shape.group { at = { x, 1.62, -0.95 },
    shape.lathe { { 0.16, 0, trim }, { 0.22, 0.18, body }, { 0.56, 0.62 }, { 0.6, 0.66, palette.brass }, { 0.56, 0.7 }, sides = 8 },
  }
end

local function leg(x, z) return shape.beam { from = { x, 0.12, z }, to = { x, 0.74, z }, size = { 0.08, 0.08 }, color = palette.iron } end

local function roller(x)
  return shape.cylinder { at = { x, 0.98, -0.22 }, turn = { 90, 0, 0 }, radius = 0.07, height = 0.42, sides = 8, color = palette.steel }
end

return shape.model {
  shape.box { on = { 0, 0, -0.3 }, size = { 3.8, 0.12, 2.5 }, bevel = 0.03, color = palette.stone_dark },
  shape.box { on = { 0, 0.12, -0.95 }, size = { 3.3, 1.5, 1 }, bevel = 0.06, color = body },
  shape.box { on = { 0, 1.3, -0.44 }, size = { 3.1, 0.08, 0.04 }, color = palette.brass },
  hopper(-0.95), hopper(0.95),
  shape.tube { { 1.45, 1.6, -1.2 }, { 1.45, 2.5, -1.2 }, { 1.2, 2.7, -1.2 }, radius = 0.09, steps = 3, sides = 6, color = palette.iron },
  -- The belt, from one end of the table to a chute in the body.
  shape.box { at = { 0, 0.98, -0.22 }, size = { 3.3, 0.1, 0.36 }, color = palette.black },
  roller(-1.65), roller(1.65),
  shape.box { on = { 1.75, 0.12, -0.22 }, size = { 0.2, 0.84, 0.4 }, bevel = 0.02, color = trim },
  shape.box { on = { -1.75, 0.12, -0.22 }, size = { 0.2, 0.84, 0.4 }, bevel = 0.02, color = trim },
  -- The sorting table.
  shape.box { on = { 0, 0.72, 0.45 }, size = { 3.5, 0.08, 0.8 }, bevel = 0.02, color = palette.wood_light },
  shape.box { on = { 0, 0.64, 0.45 }, size = { 3.3, 0.08, 0.7 }, color = palette.wood_dark },
  leg(-1.65, 0.1), leg(1.65, 0.1), leg(-1.65, 0.78), leg(1.65, 0.78),
  -- The control box, with its lamps.
  shape.box { on = { -1.2, 0.35, -0.43 }, size = { 0.5, 0.45, 0.06 }, bevel = 0.02, color = palette.plaster },
  shape.cylinder { at = { -1.32, 0.65, -0.4 }, turn = { 90, 0, 0 }, radius = 0.05, height = 0.04, sides = 8, color = palette.grass_light, material = "glow" },
  shape.cylinder { at = { -1.08, 0.65, -0.4 }, turn = { 90, 0, 0 }, radius = 0.05, height = 0.04, sides = 8, color = palette.orange, material = "glow" },
  -- Its sign: a green plate with a white ring on it.
  shape.box { on = { 0.2, 0.45, -0.45 }, size = { 0.5, 0.5, 0.04 }, bevel = 0.02, color = palette.grass },
  shape.ring { at = { 0.2, 0.7, -0.42 }, turn = { 90, 0, 0 }, radius = 0.14, thickness = 0.035, sides = 10, color = palette.white },
}
