-- Tipped over, and half sunk into whatever it lies on.

local parts = require "_parts"

return shape.model { parts.drum("#56707A") { at = { 0, -0.1, -0.25 }, turn = { 48, 0, 0 } } }
