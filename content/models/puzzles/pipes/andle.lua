-- A corner, from the right side round to the top.
local parts = require "_parts"

return parts.piece { runs = { { { 0.5, 0 }, { 0, 0 }, { 0, 0.5 } } }, bends = 4, exits = { { 1, 0 }, { 0, 1 } } }
