-- The factory hall seen from its yard: a brick front 41 wide, with a tall gabled middle round the
-- gate and a wing on either side under saw-tooth roofs. It faces +Z, with its front on z = 0, and
-- reaches 26 back. The gate is 6 wide and 2.4 deep in the middle, its doors slid open.

local parts = require "_parts"

local WIDTH, DEPTH, WING_HEIGHT = 41, 26, 10
local MIDDLE, MIDDLE_HEIGHT, GABLE = 12, 13, 4
local BAY = 3.6
local GATE = { width = 6.2, height = 6.2, depth = 2.4 }
local PROUD = 0.8 -- How far the middle stands out from the wings.

local function pilaster(x, height, z)
  return shape.box { on = { x, 0, z or 0.12 }, size = { 0.8, height, 0.5 }, color = parts.brick_light }
end

--- One wing, with its windows and its roof. `side` is 1 on the left (+X) and -1 on the right.
local function wing(side)
  local inner, outer = MIDDLE / 2, WIDTH / 2
  local width = outer - inner
  local centre = side * (inner + outer) / 2
  local bays = math.floor(width / BAY)
  local teeth = shape.each(4, function(i)
    return shape.extrusion { at = { centre, WING_HEIGHT + 0.2, -0.4 - (i - 1) * 6.4 }, turn = 90, depth = width - 0.3,
      { 0, 0 }, { 6.4, 0 }, { 6.4, 2.4 }, color = { parts.sheet, palette.shade(parts.sheet, 1.15) } }
  end)
  return shape.group {
    shape.box { on = { centre, 0, -DEPTH / 2 }, size = { width, WING_HEIGHT, DEPTH }, color = parts.brick },
    shape.box { on = { centre, 0, 0.05 }, size = { width + 0.1, 0.9, 0.3 }, color = parts.brick_dark },
    shape.box { on = { centre, 2.9, 0.1 }, size = { width, 0.3, 0.3 }, color = parts.brick_dark },
    shape.box { on = { centre, WING_HEIGHT - 0.2, 0 }, size = { width + 0.3, 0.6, 0.7 }, color = palette.stone_light },
    shape.each(bays + 1, function(i) return pilaster(side * (inner + width * (i - 1) / bays), WING_HEIGHT - 0.2) end),
    shape.each(bays, function(i)
      local x = side * (inner + width * (i - 0.5) / bays)
      return parts.window { at = { x, 3.3, 0.12 }, width = 1.7, height = 4.7, seed = i * 7 + side }
    end),
    teeth,
    -- A downpipe at the wing's outer corner.
    shape.cylinder { at = { side * (outer - 0.25), 0, 0.45 }, radius = 0.1, height = WING_HEIGHT, sides = 5, color = palette.iron },
  }
end

local function middle()
  local half = MIDDLE / 2
  local front = PROUD
  local gate_half, deep = GATE.width / 2, GATE.depth
  local pier = half - gate_half
  local door = shape.group {
    shape.box { on = { 0, 0.05, 0 }, size = { 2.9, GATE.height - 0.2, 0.14 }, color = palette.machine },
    shape.row { count = 5, step = { 0, 1.15, 0 }, at = { 0, 3, 0.09 },
      shape.box { size = { 2.9, 0.12, 0.06 }, color = palette.shade(palette.machine, 0.75) } },
    shape.beam { from = { -1.3, 0.4, 0.1 }, to = { 1.3, GATE.height - 0.6, 0.1 }, size = { 0.16, 0.05 }, color = palette.brass },
    shape.box { on = { 0, GATE.height - 0.2, 0 }, size = { 0.5, 0.3, 0.2 }, color = palette.iron },
  }
  local cog = shape.group { at = { 0, MIDDLE_HEIGHT - 3.2, front + 0.25 }, turn = { 90, 0, 0 },
    shape.cylinder { at = { 0, -0.1, 0 }, radius = 0.85, height = 0.2, sides = 12, color = palette.brass },
    shape.cylinder { at = { 0, -0.1, 0 }, radius = 0.3, height = 0.26, sides = 8, color = palette.machine },
    shape.radial { count = 10, shape.box { at = { 0, 0, 0.95 }, size = { 0.3, 0.2, 0.3 }, color = palette.brass } },
  }
  return shape.group {
    -- The body stands back from the front by the gate's depth, and the front is built round the gate.
    shape.box { on = { 0, 0, front - deep - (DEPTH + front - deep) / 2 }, size = { MIDDLE, MIDDLE_HEIGHT, DEPTH + front - deep },
      color = parts.brick },
    shape.mirror { shape.box { on = { gate_half + pier / 2, 0, front - deep / 2 }, size = { pier, MIDDLE_HEIGHT, deep }, color = parts.brick } },
    shape.box { on = { 0, GATE.height, front - deep / 2 }, size = { GATE.width, MIDDLE_HEIGHT - GATE.height, deep }, color = parts.brick },
    shape.extrusion { at = { 0, MIDDLE_HEIGHT, front - 0.3 }, depth = 0.6, color = parts.brick, { -half, 0 }, { half, 0 }, { 0, GABLE } },
    shape.extrusion { at = { 0, MIDDLE_HEIGHT, front - 0.4 - DEPTH / 2 }, depth = DEPTH, color = { parts.sheet_dark, parts.sheet },
      { -half - 0.5, -0.3 }, { half + 0.5, -0.3 }, { 0, GABLE + 0.2 } },
    shape.mirror {
      shape.beam { from = { half + 0.1, MIDDLE_HEIGHT - 0.1, front + 0.05 }, to = { 0, MIDDLE_HEIGHT + GABLE + 0.1, front + 0.05 },
        size = { 0.5, 0.35 }, color = palette.stone_light },
      pilaster(half - 0.2, MIDDLE_HEIGHT, front + 0.1),
      parts.window { at = { half - 1.8, 7.8, front + 0.12 }, width = 1.3, height = 3.4, seed = 3 },
      -- The gate's stone jambs, and inside them its brick sides.
      shape.box { on = { gate_half + 0.25, 0, front + 0.1 }, size = { 0.5, GATE.height, 0.3 }, color = palette.stone_light },
    },
    shape.mirror { shape.box { on = { gate_half + pier / 2, 0, front + 0.05 }, size = { pier + 0.1, 0.9, 0.3 }, color = parts.brick_dark } },
    shape.box { on = { 0, MIDDLE_HEIGHT - 0.4, front }, size = { MIDDLE + 0.2, 0.5, 0.5 }, color = palette.stone_light },
    -- The gate: a steel lintel, the hall's dim inside with a lamp, and the doors slid aside on a rail.
    shape.box { on = { 0, GATE.height - 0.1, front + 0.1 }, size = { GATE.width + 1, 0.6, 0.35 }, color = palette.iron },
    shape.box { on = { 0, 0, front - deep + 0.1 }, size = { GATE.width, GATE.height, 0.2 }, color = { "#5A4836", "#1F1915" } },
    shape.box { on = { 0, 0, front - deep / 2 }, size = { GATE.width, 0.04, deep }, color = parts.concrete },
    shape.box { on = { 0, GATE.height - 1.6, front - deep + 0.4 }, size = { 0.05, 1.6, 0.05 }, color = palette.iron },
    shape.cylinder { at = { 0, GATE.height - 2.1, front - deep + 0.4 }, radius = 0.35, top = 0.12, height = 0.5, sides = 6,
      color = palette.iron },
    shape.box { at = { 0, GATE.height - 2.15, front - deep + 0.4 }, size = { 0.3, 0.12, 0.3 }, color = "#FFE7A8", material = "glow" },
    shape.box { on = { 0, GATE.height + 0.5, front + 0.35 }, size = { 14, 0.25, 0.25 }, color = palette.iron },
    shape.mirror { door { at = { gate_half + 1.4, 0, front + 0.42 } } },
    -- The board over the gate, with the Works' cog, and a round window in the gable.
    shape.box { at = { 0, GATE.height + 1.55, front + 0.2 }, size = { 7.2, 1.2, 0.25 }, bevel = 0.05, color = palette.machine },
    shape.box { at = { 0, GATE.height + 1.55, front + 0.24 }, size = { 6.6, 0.7, 0.25 }, color = palette.brass },
    cog,
    shape.cylinder { at = { 0, MIDDLE_HEIGHT + 1.5, front }, turn = { 90, 0, 0 }, radius = 1.15, height = 0.3, sides = 12, color = palette.stone_light },
    shape.cylinder { at = { 0, MIDDLE_HEIGHT + 1.5, front + 0.05 }, turn = { 90, 0, 0 }, radius = 0.9, height = 0.3, sides = 12,
      color = "#7A98A0" },
  }
end

return shape.model { occlusion = 0.6, floor = false, jitter = 0.035,
  middle(),
  wing(1), wing(-1),
}
