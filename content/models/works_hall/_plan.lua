-- The shape of the Works' hall, from the places in it. Each space is the box inside its walls: `from`
-- and `to` are its corners { x, z }, `height` that of its ceiling. The walls between spaces are
-- `WALL` thick, centred on the lines that the places name.

local places = require "locations/works_hall/_places"

local WALL = 0.6
local half = WALL / 2

local plan = { wall = WALL }

plan.main = { from = { -10 + half, 0 + half }, to = { 10 - half, 32 - half }, height = 8.6 }
plan.rooms = {
  { from = { -20 + half, 1 + half }, to = { -10 - half, 13 - half }, height = 4.6 },
  { from = { -20 + half, 15 + half }, to = { -10 - half, 25 - half }, height = 4.6 },
  { from = { 10 + half, 6 + half }, to = { 22 - half, 20 - half }, height = 4.6 },
}

--- The openings between the spaces: where the doors will hang, and the gate to the yard.
plan.doorway = { width = places.doors[1].size[1], height = 3.2 }
plan.gate = { at = places.exit.at, width = 4.2, height = 4 }

--- The high windows of the main hall, above the rooms' roofs: the spans { from z, to z } along its
--- west and east walls, and their sill and head.
plan.windows = {
  sill = 5.4, head = 7.8, width = 2.4,
  along = { 3, 9, 15, 21, 27 },
}

--- The gantry that runs round the gate's end of the main hall, and its stair.
plan.gantry = { height = 4.4, depth = 1.5, to_z = 11, stair_foot = 6.8 }

--- Where the steel columns stand along the long walls, and the trusses span the roof.
plan.bays = { 6, 12, 18, 24, 30 }

return plan
