-- The order board: a roofed notice board on two posts, with a shelf below. The "Papers" pinned to
-- its front are the orders on offer; they are shown only while there are some.

local PAPER, PAPER_SHADE = "#FFF6E3", "#E9DCC1"
local WIDTH, BOTTOM, TOP = 1.8, 0.95, 2.05
local FRONT = 0.07

local function paper(x, y, w, h, tilt, pin)
  return shape.group { at = { x, y, FRONT }, turn = { 0, 0, tilt },
    shape.box { size = { w, h, 0.012 }, color = { PAPER_SHADE, PAPER } },
    -- Lines of writing.
    shape.row { at = { 0, h * 0.12, 0.008 }, count = 3, step = { 0, -h * 0.18, 0 },
      shape.box { size = { w * 0.62, 0.018, 0.004 }, color = "#8C7A66" } },
    shape.cylinder { on = { 0, h / 2 - 0.05, 0.006 }, radius = 0.026, height = 0.03, sides = 5, turn = { 90, 0, 0 }, color = pin },
  }
end

return shape.model {
  -- Posts, set into the ground.
  shape.mirror { color = palette.wood_dark,
    shape.box { on = { WIDTH / 2 + 0.06, -0.3, 0 }, size = { 0.13, 2.65, 0.13 }, bevel = 0.025 },
  },
  -- The board in its frame.
  shape.box { at = { 0, (BOTTOM + TOP) / 2, 0 }, size = { WIDTH, TOP - BOTTOM, 0.08 }, bevel = 0.02, color = palette.wood_light },
  shape.box { at = { 0, TOP + 0.04, 0.01 }, size = { WIDTH + 0.14, 0.09, 0.12 }, bevel = 0.02, color = palette.wood },
  shape.box { at = { 0, BOTTOM - 0.04, 0.01 }, size = { WIDTH + 0.14, 0.09, 0.12 }, bevel = 0.02, color = palette.wood },
  -- A little gable roof over it.
  shape.mirror {
    shape.box { at = { 0.53, TOP + 0.3, 0 }, size = { 1.2, 0.07, 0.42 }, bevel = 0.02, turn = { 0, 0, -24 }, color = palette.roof },
  },
  shape.box { at = { 0, TOP + 0.54, 0 }, size = { 0.12, 0.1, 0.46 }, bevel = 0.02, color = palette.wood_dark },
  -- A ledge on the frame, with a pot of pins and a bell.
  shape.box { on = { 0, BOTTOM, 0.12 }, size = { WIDTH, 0.04, 0.2 }, bevel = 0.012, color = palette.wood },
  shape.cylinder { on = { -0.72, BOTTOM + 0.04, 0.14 }, radius = 0.06, height = 0.1, sides = 6, color = palette.machine },
  shape.lathe { { 0.07, BOTTOM + 0.04 }, { 0.055, BOTTOM + 0.11 }, { 0.015, BOTTOM + 0.15 }, sides = 6, at = { 0.74, 0, 0.14 }, color = palette.brass },
  -- A notice of the board's own, always there.
  paper(0.62, 1.72, 0.34, 0.3, -5, palette.brass),

  shape.joint "Papers" {
    paper(-0.58, 1.6, 0.42, 0.52, 4, palette.red),
    paper(-0.05, 1.66, 0.4, 0.46, -3, palette.grass_dark),
    paper(0.52, 1.28, 0.44, 0.36, 6, palette.blue),
    paper(-0.22, 1.2, 0.36, 0.3, -7, palette.yellow),
  },
}
