-- Floor, walls and ceiling. Light is worked out at the vertices, so they are made of small pieces.

local building = require "models/buildings/_parts"
local plan = require "_plan"

local SIDE, REACH, WALL, RISE = plan.side, plan.reach, plan.wall, plan.rise
local DADO = 1

--- Boards that cover `width` by `height` from y = 0 up, and face +Z.
local function boards(width, height, across, color, vary)
  local up = math.ceil(height / 1.3)
  local w, h = width / across / 2, height / up / 2
  return shape.group { shape.each(across, function(column, roll)
    return shape.row { at = { (2 * column - 1) * w - width / 2, height / 2, 0 }, count = up, step = { 0, 2 * h, 0 },
      shape.faces { points = { { w, -h, 0 }, { w, h, 0 }, { -w, h, 0 }, { -w, -h, 0 } }, faces = { { 1, 2, 3, 4 } },
        color = palette.shade(color, 1 + roll(vary)), jitter = 0 } }
  end) }
end

local function timber(from, to) return shape.beam { from = from, to = to, size = 0.22, color = palette.wood_dark } end

local function wall(width, height)
  return shape.group {
    boards(width, DADO, width * 2, palette.machine, 0.06),
    boards(width, height - DADO, width, palette.plaster, 0) { at = { 0, DADO, 0 } },
    shape.row { at = { 0, DADO, 0 }, count = width // 2, step = { 2, 0, 0 }, shape.box { size = { 2, 0.1, 0.12 }, color = palette.wood } },
    timber({ -width / 2, WALL, 0 }, { width / 2, WALL, 0 }),
    timber({ width / 2, 0, 0.04 }, { width / 2, WALL, 0.04 }),
  }
end

local slope = math.sqrt(SIDE ^ 2 + RISE ^ 2)
local ceiling = boards(2 * REACH, slope, 14, palette.wood_light, 0.05) { turn = { math.deg(math.atan(SIDE, RISE)), 0, 0 } }

return shape.model { shadows = false, floor = false, occlusion = 0.5,
  boards(2 * SIDE, 2 * REACH, 16, palette.wood_light, 0.08) { at = { 0, 0, REACH }, turn = { -90, 0, 0 } },
  shape.radial { count = 2,
    wall(2 * SIDE, WALL + RISE) { at = { 0, 0, -REACH } },
    shape.group { at = { -SIDE, 0, 0 }, turn = 90,
      wall(2 * REACH, WALL),
      ceiling { at = { 0, WALL, 0 } },
      shape.mirror { building.window { at = { 2.9, 2.05, 0 }, scale = 1.2, shutters = palette.roof } },
    },
  },
  shape.row { count = 5, step = { 0, 0, REACH / 2 }, shape.mirror { timber({ SIDE, WALL - 0.05, 0 }, { 0, WALL + RISE - 0.05, 0 }) } },
  building.window { at = { 0, 2.05, -REACH }, scale = 1.2, shutters = palette.roof },
}
