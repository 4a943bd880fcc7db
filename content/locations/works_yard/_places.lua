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
  hall_gate = { at = { 5, 15 }, turn = 180, size = { 5, 3 } },
  from_hall = { at = { 5, 10.5 }, turn = 180, size = { 3, 3 } },

  recycling_station = { at = { -11, -9 }, turn = 20, size = { 6, 6 } },
  --- Ilya's spot, by his caravan in the yard's north-west corner.
  ilya = { at = { -20, 11 }, turn = 140, size = { 2, 2 } },

  --- The factory itself, whose facade closes the yard's north side; the gate is in its middle.
  hall = { at = { 5, 29 }, size = { 41, 26 } },
  --- Ilya's caravan, with his spot before its door.
  caravan = { at = { -24.5, 14.2 }, turn = 160, size = { 6, 4 } },

  --- The loading yard under the gantry, east of the gate.
  loading_yard = { at = { 21, 2 }, size = { 12, 12 } },

  --- Kept level and clear: the guards' round in front of the facade, and ground to build on.
  patrol = { at = { 2, 4 }, size = { 26, 8 } },
  build_ground = { at = { 8, -9 }, size = { 10, 6 } },

  --- The river runs west along the yard's south side, downstream to Millbrook; `line` is its middle
  --- and `width` its breadth from bank to bank.
  river = { line = { { 110, -52 }, { 60, -26 }, { 30, -22 }, { 10, -24.5 }, { -12, -23 }, { -34, -24 }, { -64, -28 }, { -110, -50 } },
    width = 9 },
}

--- Spots { x, z } where the rubbish-collecting robots tip what they find.
places.robot_drops = { { 14, -6 }, { -4, -12 }, { 26, -10 }, { 6, -14 }, { -6, -6 } }
--- The hatch in the hall's front by the loading yard, through which the robots come out and go back
--- in; `at` is the spot before it, and the wall stands 0.8 behind that.
places.robot_door = { at = { 20.06, 15 }, turn = 180, size = { 2, 2 } }

local DROP_RADIUS = 2

--- Whether no place claims that point.
function places.is_free(x, z)
  for _, place in pairs(places) do
    local is_claim = type(place) == "table" and place.size and place.at and place ~= places.level_ground
    if is_claim and math.abs(x - place.at[1]) < place.size[1] / 2 and math.abs(z - place.at[2]) < place.size[2] / 2 then return false end
  end
  for _, spot in ipairs(places.robot_drops) do
    if curve.distance(spot, { x, z }) < DROP_RADIUS then return false end
  end
  return true
end

return places
