-- Every location from a prepared save: what is restored, and how it looks.
local play = require "_play"

local BRANCHES, UNKNOWN_KIND = 8, 4040

local function expect_near(actual, wanted, tolerance)
  expect(math.abs(actual - wanted) <= (tolerance or 0.001), ("expected %s, but it is %s"):format(wanted, actual))
end

local function expect_player_at(place)
  expect_near(position("Player").x, place.x, 0.3)
  expect_near(position("Player").z, place.z, 0.3)
end

-- A first visit writes the location's objects and zones into the save.
for _, place in ipairs { { "bunker", "1_0_BunkerScene_v2_Future" }, { "millbrook", "Millbrook" } } do
  local folder, scene_name = table.unpack(place)
  play.start { location = folder }
  expect_equal(scene(), scene_name)
  expect_player_at(make_save { location = folder }.player.position)
  expect(play.saved_object "STATIC_SCENE_0", "the first visit has saved no objects")
  screenshot(folder)
end
expect_equal(play.saved_zone("Town").GroundPollution, 1)

play.start { location = "millbrook", pollution = 0, at = { -8, 0, 0 }, turn = 60 }
screenshot "millbrook-clean"

-- Home, from one place, polluted and clean at three hours.
for _, time in ipairs { { "day", "13:00" }, { "dusk", "19:00" }, { "night", "23:30" } } do
  local name, hour = table.unpack(time)
  for _, state in ipairs { "polluted", "clean" } do
    play.start { pollution = state == "clean" and 0 or 1, time_of_day = hour }
    expect_equal(visible "Yard/WhileClean", state == "clean")
    expect_equal(visible "Yard/WhileDirty", state == "polluted")
    screenshot(("hollow-%s-%s"):format(name, state))
  end
end

-- A damaged save loads all the same, and keeps what it could not use.
local spot = { x = 8, y = 0, z = -19 }
expect_error "ID BUILD 4040 NOT FOUND - GLOBAL ID TRASH_900"
expect_error "8 WTF GlobalID == -1"
expect_error "8 WTF GlobalID is repeat"
play.start {
  at = { 6, 0, -21 },
  zones = { Yard = 7, Pond = 0.4, Grove = -2 },
  objects = {
    { GlobalID = "TRASH_900", ObjectID = UNKNOWN_KIND },
    { GlobalID = "", ObjectID = BRANCHES },
    { GlobalID = "STATIC_DESTRUCTION_900", ObjectID = BRANCHES, Position = spot },
    { GlobalID = "STATIC_DESTRUCTION_900", ObjectID = BRANCHES },
  },
}
play.resume { after = 600 }
expect_player_at { x = 6, z = -21 }
expect_near(position("RestoredObjects/Branches").x, spot.x)
expect(play.saved_object "TRASH_900", "the record of an unknown kind is lost")
expect(#play.saved_object("STATIC_DESTRUCTION_900").Inventory > 0, "the branches hold no wood")
expect_equal(play.saved_zone("Yard").AirPollution, 1)
expect_near(play.saved_zone("Pond").WaterPollution, 0.4, 0.05)
expect_near(play.saved_zone("Grove").GroundPollution, 0, 0.05)
screenshot "hollow-restored"
