-- Where the things that people use belong. `at` is { x, z }, `turn` a yaw, and `size` the { x, z } of
-- an area. The scenery keeps clear of them all. Stand a thing on its place with
--
--   things.dry.place { use "templates/workbench", at = places.workbench.at, turn = places.workbench.turn }

local places = {
  --- Everything in here lies at y = 0.
  level_ground = { at = { 6, -9 }, size = { 42, 30 } },

  --- Where the zones meet: the pond's has all the west, and the yard's and the grove's share the rest.
  pond_zone_east = -8,
  yard_zone_north = 9,

  arrival = { at = { 7, -21 }, turn = 0, size = { 4, 4 } },
  from_millbrook = { at = { 26.5, -12.5 }, turn = 270, size = { 2, 2 } },
  gate = { at = { 33, -12 }, turn = 90, size = { 2, 5 } },
  road_out = { at = { 35.5, -12 }, size = { 3, 6 } },
  travel_point = { at = { 13.5, -18 }, turn = 270, size = { 4, 4 } },

  house = { at = { 7, 4 }, turn = 180, size = { 9, 7 } },
  doorstep = { at = { 8.2, -0.4 }, turn = 180, size = { 2, 2 } },
  workbench = { at = { 1, 1 }, turn = 0, size = { 3, 3 } },
  pump = { at = { 12, -3 }, turn = 180, size = { 3, 3 } },
  cleaner = { at = { 11, -13 }, turn = 270, size = { 2, 2 } },
  skip = { at = { 16.5, 11.5 }, turn = 0, size = { 3, 2 } },
  mailbox = { at = { 25, -10 }, turn = 180, size = { 1, 1 } },
  order_board = { at = { 22, -16 }, turn = 250, size = { 3, 2 } },

  garden_bed = { at = { 17, -5 }, turn = 0, size = { 4, 4 } },
  garden_zone = { at = { 23, -3 }, size = { 8, 8 } },
  --- Its western third is in the pond's zone.
  build_zone = { at = { -6, -13 }, size = { 18, 14 } },
  --- Where the player first stops to look out over the hills.
  lookout = { at = { 28, 8 }, size = { 4, 4 } },
  --- A few steps from the time machine's circle, on the way up into the yard.
  arrival_walk = { at = { 7, -15.5 }, size = { 4, 4 } },
  --- An air cleaner that someone began and never finished, on the building plot.
  air_cleaner_site = { at = { 1, -17 }, turn = 0, size = { 3, 3 } },
  --- Oskar's spot, at the foot of his mill's hill, looking down over the pond to the yard.
  oskar = { at = { -22, 16 }, turn = 135, size = { 2, 2 } },
  --- In front of Oskar's spot below the windmill, where his visitors arrive.
  oskars_doorstep = { at = { -20, 13.5 }, size = { 3, 3 } },
  --- Where Oskar stands once the ride home is over, at the front of his doorstep.
  oskar_at_home = { at = { -19.5, 13.2 }, turn = 195 },
  --- What the yard gains once it is clean.
  welcome = { at = { 14.5, -10.5 }, turn = 200, size = { 3, 2 } },
  --- Where Oskar stakes out a soil cleaner for the grove, by the old quarry.
  grove_cleaner = { at = { 22, 20 }, turn = 270, size = { 3, 3 } },
  --- The grove's eco beacon, under the birches by the path.
  grove_beacon = { at = { -3.8, 19.8 }, turn = 120, size = { 2, 2 } },
}

--- Spots { x, z } for what is gathered.
places.spots = {
  yard_rubbish = { { 4.5, -17 }, { 10, -16 }, { 4.8, -10.5 }, { 11, -6 }, { 4.2, -6.6 }, { 15, -13.5 }, { 18, -8.6 }, { 3, -1.8 },
    { 11, -23 }, { 2, -22.5 } },
  yard_trees = { { 17, -24 }, { 23, -23.5 }, { -3, -24 } },
  pond_rubbish = { { -14, 4.5 }, { -16.5, -4.5 }, { -21, -10 }, { -19, 11.5 }, { -11.5, 8 }, { -27, -13 },
    { -25, 13 }, { -17, -11 } },
  grove_rubbish = { { 1.5, 17.5 }, { 9.5, 15.5 }, { 15.5, 20.6 }, { 21.5, 15 }, { 9, 21.6 }, { -2.5, 22.5 }, { 19.5, 24.5 }, { 11, 30.5 },
    { 4.5, 11.5 } },
  treasure = { { -22.5, -18 }, { 10.5, 27.5 } },
  yard_stones = { { 20, -26.2 }, { 29.5, -19.5 } },
  pond_bushes = { { -20, -15 }, { -24, -13 }, { -18, -19 }, { -12, 14 }, { -15, 17 } },
  grove_trees = { { 1, 21 }, { 5, 24 }, { 2, 27 }, { 6, 29.5 }, { 16, 24 }, { 17, 29 }, { 7, 13.5 }, { 13, 14 }, { -4, 17 }, { 19, 13.5 } },
  grove_branches = { { 6.6, 26.6 }, { 13.6, 27.6 }, { -1.6, 23.6 }, { 10, 15.4 }, { -5, 11 }, { 20.4, 23.6 } },
  grove_stones = { { 23, 25 }, { 26, 22.5 }, { 27.5, 18.5 }, { 24, 17 }, { 28, 14 }, { 21, 28.5 } },
}

local SPOT_RADIUS = 1.3

--- Whether no place and no spot claims that point.
function places.is_free(x, z)
  for _, place in pairs(places) do
    local is_claim = type(place) == "table" and place.size and place ~= places.level_ground
    if is_claim and math.abs(x - place.at[1]) < place.size[1] / 2 and math.abs(z - place.at[2]) < place.size[2] / 2 then return false end
  end
  for _, spots in pairs(places.spots) do
    for _, spot in ipairs(spots) do
      if curve.distance(spot, { x, z }) < SPOT_RADIUS then return false end
    end
  end
  return true
end

return places
