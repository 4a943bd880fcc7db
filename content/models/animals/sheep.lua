-- Its clip "Graze" has it nibble and look up.

local FACE = "#54484A"

return shape.model { occlusion = 0.4, color = palette.white, smooth = 0.4,
  shape.blob { at = { 0, 0.62, 0 }, size = { 0.85, 0.75, 1.15 }, lumps = 0.22 },
  shape.blob { at = { 0, 0.72, -0.58 }, size = 0.22, detail = 1 },
  shape.mirror {
    shape.row { at = { 0.2, -0.05, 0 }, count = 2, step = { 0, 0, 0.56 },
      shape.cylinder { radius = 0.06, top = 0.08, height = 0.45, sides = 4, color = FACE },
    },
  },
  shape.joint "Head" { at = { 0, 0.68, 0.35 },
    shape.box { at = { 0, 0.1, 0.34 }, size = { 0.28, 0.28, 0.4 }, bevel = 0.08, turn = { 22, 0, 0 }, color = FACE },
    shape.blob { at = { 0, 0.27, 0.25 }, size = { 0.36, 0.24, 0.34 }, detail = 1 },
    shape.mirror {
      shape.leaf { from = { 0.12, 0.2, 0.28 }, to = { 0.36, 0.1, 0.28 }, width = 0.13, color = FACE },
      shape.box { at = { 0.125, 0.14, 0.41 }, size = 0.045 },
    },
  },
  clips = {
    Graze = { length = 7, loop = true,
      { 0, Head = { 0, 0, 0 } }, { 1.5, Head = { -5, 25, 0 } }, { 2.6, Head = { 70, 0, 0 } },
      { 3.6, Head = { 62, -12, 0 } }, { 4.6, Head = { 72, 10, 0 } }, { 5.6, Head = { 66, 0, 0 } },
    },
  },
}
