-- Three ways: across, and up from the middle.
local parts = require "_parts"

return parts.piece {
  runs = { { { -0.5, 0 }, { 0.5, 0 } }, { { 0, 0 }, { 0, 0.5 } } },
  exits = { { -1, 0 }, { 1, 0 }, { 0, 1 } },
  extra = { shape.ball { at = { 0, 0, 0 }, size = 0.4, color = palette.machine } },
}
