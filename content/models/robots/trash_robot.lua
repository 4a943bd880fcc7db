-- The factory's little bin-carrier: a teal chassis on four wheels, with a face of two lamps in
-- front and a yellow bin on top that tips forward on a hinge at its front edge. It faces +Z.
--
-- Joints: "Hull" (all that rides on the springs), "Bin" (turns about X on its hinge), "Load" (the
-- rubbish in the bin, inside "Bin"), "Wheel..." (each turns about X), "Beacon" (the lamp on top).
-- Clips: "Stand" and "Walk" loaded, "StandEmpty" and "WalkEmpty" once the bin is tipped, and "Drop",
-- which tips the bin and calls "AnimationEnd" while it is tipped over, as the rubbish falls out.

local PAINT, PAINT_DARK = palette.machine, "#2F7773"
local BIN, BIN_DARK = palette.brass, "#C98F2E"
local GLOW = "#9BF2E4"

local WHEEL_RADIUS, WHEEL_X, WHEEL_Z = 0.17, 0.37, 0.3
local HINGE = { 0, 0.74, 0.4 } -- The bin's front edge, on top of the body.
local BIN_SIZE = { 0.62, 0.34, 0.78 } -- Its width, the height of its walls and its length.

local function wheel(name, x, z)
  return shape.joint(name) { at = { x, WHEEL_RADIUS, z },
    -- A cylinder stands on its origin, so each is laid on its side and slid back to the middle.
    shape.cylinder { at = { 0.06, 0, 0 }, turn = { 0, 0, 90 }, radius = WHEEL_RADIUS, height = 0.12, sides = 8,
      color = palette.black },
    shape.cylinder { at = { 0.07, 0, 0 }, turn = { 0, 0, 90 }, radius = 0.08, height = 0.14, sides = 6, color = palette.steel },
    -- Spokes that show the wheel turning.
    shape.box { size = { 0.15, 0.03, 0.24 }, color = palette.iron },
  }
end

--- The bin, from its hinge back: a floor, four walls with a darker rim, and the recycling stripe.
local bin = shape.joint "Bin" { at = HINGE,
  shape.box { on = { 0, 0, -BIN_SIZE[3] / 2 }, size = { BIN_SIZE[1], 0.05, BIN_SIZE[3] }, color = BIN_DARK },
  shape.mirror {
    shape.box { on = { -BIN_SIZE[1] / 2 + 0.025, 0, -BIN_SIZE[3] / 2 }, size = { 0.05, BIN_SIZE[2], BIN_SIZE[3] }, taper = 1.04, color = BIN },
  },
  shape.box { on = { 0, 0, -0.025 }, size = { BIN_SIZE[1], BIN_SIZE[2] * 0.8, 0.05 }, color = BIN },
  shape.box { on = { 0, 0, -BIN_SIZE[3] + 0.025 }, size = { BIN_SIZE[1], BIN_SIZE[2], 0.05 }, color = BIN },
  shape.box { on = { 0, BIN_SIZE[2] - 0.01, -BIN_SIZE[3] + 0.025 }, size = { BIN_SIZE[1] + 0.04, 0.05, 0.08 }, color = BIN_DARK },
  shape.mirror {
    shape.box { on = { -BIN_SIZE[1] / 2 - 0.005, BIN_SIZE[2] - 0.01, -BIN_SIZE[3] / 2 }, size = { 0.08, 0.05, BIN_SIZE[3] }, color = BIN_DARK },
  },
  -- Green bands round the walls, the mark of a recycling bin.
  shape.mirror {
    shape.box { on = { -BIN_SIZE[1] / 2 - 0.005, 0.14, -BIN_SIZE[3] / 2 }, size = { 0.02, 0.07, BIN_SIZE[3] - 0.1 }, color = palette.grass_dark },
  },
  -- A lug at the back, where the arm below pushes to tip it.
  shape.box { on = { 0, -0.08, -BIN_SIZE[3] + 0.08 }, size = { 0.18, 0.1, 0.12 }, color = palette.iron },
  shape.joint "Load" { at = { 0, 0.05, -BIN_SIZE[3] / 2 },
    shape.blob { on = { -0.1, 0, 0.08 }, size = { 0.36, 0.3, 0.34 }, detail = 1, cut = 0.3, color = "#3D4A3E" },
    shape.blob { on = { 0.14, 0, -0.12 }, size = { 0.3, 0.26, 0.3 }, detail = 1, cut = 0.3, color = "#5B5F66", seed = 3 },
    shape.cylinder { at = { 0.12, 0.12, 0.18 }, turn = { 70, 20, 0 }, radius = 0.07, height = 0.2, sides = 7, color = palette.rust },
    shape.box { at = { -0.14, 0.2, -0.2 }, turn = { 20, 35, 10 }, size = { 0.18, 0.04, 0.22 }, color = palette.wood_light },
  },
}

local body = shape.joint "Hull" {
  -- The chassis between the wheels, and the mudguards over them.
  shape.box { on = { 0, 0.1, 0 }, size = { 0.62, 0.2, 0.92 }, bevel = 0.04, color = palette.iron },
  shape.mirror {
    shape.box { on = { -WHEEL_X, 2 * WHEEL_RADIUS + 0.01, 0 }, size = { 0.18, 0.05, 0.98 }, bevel = 0.02, color = PAINT_DARK },
  },
  -- The hull, a little narrower at the top.
  shape.box { on = { 0, 0.26, 0 }, size = { 0.64, 0.46, 0.86 }, bevel = 0.07, taper = 0.92, color = PAINT },
  shape.box { on = { 0, 0.26, 0 }, size = { 0.66, 0.08, 0.88 }, bevel = 0.03, color = PAINT_DARK },
  -- The face: a dark screen with two round lamps and a grille below.
  shape.box { at = { 0, 0.53, 0.43 }, size = { 0.46, 0.2, 0.04 }, bevel = 0.02, color = "#1F3B44" },
  shape.group { material = "glow",
    shape.mirror { shape.cylinder { at = { -0.1, 0.54, 0.445 }, turn = { 90, 0, 0 }, radius = 0.045, height = 0.02, sides = 8, color = GLOW } },
  },
  shape.row { count = 3, step = { 0.1, 0, 0 },
    shape.box { at = { 0, 0.36, 0.435 }, size = { 0.06, 0.06, 0.02 }, color = palette.black } },
  -- Brass corner guards and the arm that tips the bin, folded under its back.
  shape.mirror {
    shape.box { on = { -0.3, 0.12, 0.44 }, size = { 0.08, 0.2, 0.06 }, color = palette.brass },
    shape.box { on = { -0.3, 0.12, -0.44 }, size = { 0.08, 0.2, 0.06 }, color = palette.brass },
  },
  shape.beam { from = { 0, 0.6, -0.2 }, to = { 0, 0.68, -0.3 }, size = { 0.1, 0.06 }, color = palette.steel },
  bin,
  -- The beacon on a post at the back, clear of the bin as it tips, and the aerial across from it.
  shape.cylinder { at = { 0.4, 0.4, -0.42 }, radius = 0.025, height = 0.62, sides = 5, color = palette.iron },
  shape.joint "Beacon" { at = { 0.4, 1.02, -0.42 }, material = "glow",
    shape.cylinder { radius = 0.05, height = 0.07, sides = 8, color = palette.orange },
  },
  shape.tube { { -0.4, 0.4, -0.42 }, { -0.41, 0.75, -0.44 }, { -0.38, 1.0, -0.48 }, radius = { 0.012, 0.008 }, steps = 2, sides = 4, color = palette.iron },
  shape.cylinder { at = { -0.38, 0.99, -0.48 }, radius = 0.022, height = 0.04, sides = 5, color = palette.red },
}

local WHEELS = { "WheelFrontLeft", "WheelBackLeft", "WheelFrontRight", "WheelBackRight" }

--- A clip that rolls the wheels round once in `seconds` and rocks the body a little; `load` is the
--- scale of the rubbish in the bin, 1 loaded and 0 empty.
local function roll(seconds, turns, load)
  local first, last = { 0, Hull = { turn = { 0, 0, 0 }, move = { 0, 0, 0 } }, Load = { scale = load } },
    { seconds, Load = { scale = load } }
  local middle = { seconds / 2, Hull = { turn = { turns > 0 and -1.5 or 0, 0, 0 }, move = { 0, turns > 0 and 0.015 or 0, 0 } } }
  for _, name in ipairs(WHEELS) do
    first[name], last[name] = { 0, 0, 0 }, { 360 * turns, 0, 0 }
  end
  return { length = seconds, loop = true, linear = turns > 0, first, middle, last }
end

local DROP = 1.6 -- Seconds of the whole tip.
local TIPPED = 0.75 -- When the bin is over as far as it goes and the rubbish falls.

return shape.model { occlusion = 0.7,
  shape.mirror { wheel("WheelFrontLeft", -WHEEL_X, WHEEL_Z), wheel("WheelBackLeft", -WHEEL_X, -WHEEL_Z) },
  body,
  clips = {
    Stand = roll(1, 0, 1),
    Walk = roll(0.6, 1, 1),
    StandEmpty = roll(1, 0, 0),
    WalkEmpty = roll(0.6, 1, 0),
    Drop = { length = DROP, events = { AnimationEnd = TIPPED },
      { 0, Bin = { 0, 0, 0 }, Load = { scale = 1, move = { 0, 0, 0 } }, Hull = { turn = { 0, 0, 0 } }, Beacon = { 0, 0, 0 } },
      { 0.25, Hull = { turn = { -3, 0, 0 } }, Beacon = { 0, 180, 0 } },
      { 0.55, Bin = { 88, 0, 0 }, Load = { scale = 1, move = { 0, 0, 0.1 } }, Hull = { turn = { 4, 0, 0 } } },
      { TIPPED, Bin = { 95, 0, 0 }, Load = { scale = 0, move = { 0, -0.2, 0.45 } } },
      { 1.1, Bin = { 85, 0, 0 }, Hull = { turn = { 1, 0, 0 } }, Beacon = { 0, 540, 0 } },
      { DROP, Bin = { 0, 0, 0 }, Load = { scale = 0 }, Hull = { turn = { 0, 0, 0 } }, Beacon = { 0, 720, 0 } },
    },
  },
}
