-- A straight pipe, from side to side.
local parts = require "_parts"

return parts.piece { runs = { { { -0.5, 0 }, { 0.5, 0 } } }, exits = { { -1, 0 }, { 1, 0 } } }
