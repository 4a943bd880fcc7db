-- Where the things that people use belong in the Works' yard. X is east and Z north: the road comes
-- in from Millbrook in the west, along the river's north bank, and the factory's facade closes the
-- north. `at` is { x, z }, `turn` a yaw (0 faces north, 90 east), and `size` the { x, z } that the
-- scenery keeps clear. The ground is at y = 0 under them all.

local places = {
  --- Everything in here lies at y = 0.
  level_ground = { at = { -2, -1 }, size = { 64, 32 } },

  --- Where one lands coming up the road, and the way back down it.
  arrival = { at = { -31, -7 }, turn = 90, size = { 4, 4 } },
  road_from_millbrook = { at = { -38.5, -7 }, turn = 90, size = { 3, 6 } },
  travel_point = { at = { -23, 5 }, turn = 120, size = { 4, 4 } },

  --- The gate in the middle of the hall's facade, and the step in front of it where one comes out.
  hall_gate = { at = { 4, 15 }, turn = 180, size = { 5, 3 } },
  from_hall = { at = { 4, 10.5 }, turn = 180, size = { 3, 3 } },

  recycling_station = { at = { -11, -9 }, turn = 20, size = { 6, 6 } },
  --- Ilya's spot, by his caravan in the yard's north-west corner.
  ilya = { at = { -20, 11 }, turn = 140, size = { 2, 2 } },

  --- The loading yard under the gantry, east of the gate.
  loading_yard = { at = { 21, 2 }, size = { 12, 12 } },

  --- Kept level and clear: the guards' round in front of the facade, and ground to build on.
  patrol = { at = { 2, 4 }, size = { 26, 8 } },
  build_ground = { at = { 8, -9 }, size = { 10, 6 } },

  --- The river runs west along the yard's south side, downstream to Millbrook; `line` is its middle
  --- and `width` its breadth from bank to bank.
  river = { line = { { 64, -17 }, { 30, -19 }, { 10, -21.5 }, { -12, -20 }, { -34, -21 }, { -64, -19 } }, width = 9 },
}

--- Spots { x, z } where the rubbish-collecting robots tip what they find.
places.robot_drops = { { 14, -6 }, { -4, -12 }, { 26, -10 } }

return places
