-- Every location from a prepared save: what is restored, how it looks, and its scene effects.
local play = require "_play"
local view = require "_view"

local BRANCHES, UNKNOWN_KIND = 8, 4040
local GAME_HOUR = 300 -- In seconds.

local function expect_near(actual, wanted, tolerance)
  expect(math.abs(actual - wanted) <= (tolerance or 0.001), ("expected %s, but it is %s"):format(wanted, actual))
end

local function expect_player_at(x, z)
  expect_near(position("Player").x, x, 0.3)
  expect_near(position("Player").z, z, 0.3)
end

local function visit_bunker()
  play.start { location = "bunker" }
  expect_equal(scene(), "1_0_BunkerScene_v2_Future")
  expect(play.saved_object "STATIC_SCENE_0", "the first visit has saved no objects")
  screenshot "bunker"

  tap "LightSwitch"
  wait(0.5)
  screenshot "bunker-lights-off"

  local raised = position("LeftLeads").y
  walk_to({ 0, 0, 5.4 }, 0.3)
  tap "CrouchButton"
  walk_to({ 0, 0, 14.5 }, 0.5)
  wait_until(function() return position("LeftLeads").y < raised - 1 end, 5)
end

local function visit_millbrook()
  play.start { location = "millbrook", at = { -8, 0, 0 }, turn = 90, pollution = 0 }
  expect_equal(scene(), "Millbrook")
  expect_player_at(-8, 0)
  expect(visible "Town/WhileClean" and not visible "Rubbish1", "the town is not as clean as it was saved")
  screenshot "millbrook"

  walk_to({ 12, 0, -11 }, 0.5)
  key("W", 2)
  expect(position("Player").x < 14.2, "the quay keeps people out of the brook")

  -- The closed road upriver stops the player to wonder, the first time, and the walk goes on after.
  pcall(walk_to, { 24.5, 0, 0 }, 0.5)
  wait(1)
  while visible "DialogueMenu" do
    if visible "DialogueMenu/Reply" then tap "DialogueMenu/Reply" elseif visible "DialogueMenu/Next" then tap "DialogueMenu/Next" end
    wait(0.5)
  end
  wait(1)
  walk_to({ 24.5, 0, 0 }, 0.5)
  walk_to({ 24.5, 0, 3.5 }, 0.5)
  wait(1)
  tap { "ShatteringStone", 70, 90 } -- Beside the player, who stands in front of it.
  wait_until("ShatteringStone/Shards", 2)
  wait(0.3)
  screenshot "millbrook-stone"
end

--- At one in the afternoon, at seven, and at eleven.
local function picture_hollow(state)
  expect_equal(scene(), "WillowHollow")
  expect_player_at(view.at[1], view.at[3])
  expect_equal(visible "Yard/WhileClean", state == "clean")
  expect_equal(visible "Yard/WhileDirty", state == "polluted")
  expect_equal(visible "YardRubbish1", state == "polluted")

  for _, part in ipairs { { "day", 0 }, { "dusk", 6 }, { "night", 4 } } do
    local name, hours_later = table.unpack(part)
    refocus(hours_later * GAME_HOUR)
    wait(1.2)
    expect_equal(visible "Lamplight", name ~= "day")
    expect_equal(visible "Fireflies", name == "night" and state == "clean")
    screenshot(("hollow-%s-%s"):format(name, state))
  end
end

--- This save is damaged. It loads all the same, and keeps what it could not use.
local function visit_polluted_hollow()
  local spot = { x = 8, y = 0, z = -19 }
  expect_error "ID BUILD 4040 NOT FOUND - GLOBAL ID TRASH_900"
  expect_error "8 WTF GlobalID == -1"
  expect_error "8 WTF GlobalID is repeat"
  play.start {
    at = view.at, turn = view.turn, pollution = 1, zones = { Pond = 7 },
    objects = {
      { GlobalID = "TRASH_900", ObjectID = UNKNOWN_KIND },
      { GlobalID = "", ObjectID = BRANCHES },
      { GlobalID = "STATIC_DESTRUCTION_900", ObjectID = BRANCHES, Position = spot },
      { GlobalID = "STATIC_DESTRUCTION_900", ObjectID = BRANCHES },
    },
  }
  picture_hollow "polluted"

  expect_near(position("RestoredObjects/Branches").x, spot.x)
  expect(play.saved_object "TRASH_900", "the record of an unknown kind is lost")
  expect(#play.saved_object("STATIC_DESTRUCTION_900").Inventory > 0, "the branches hold no wood")
  expect_equal(play.saved_zone("Pond").WaterPollution, 1)
end

local function visit_clean_hollow()
  play.start { at = view.at, turn = view.turn, pollution = 0, zones = { Grove = -2 } }
  picture_hollow "clean"
  expect_equal(play.saved_zone("Grove").GroundPollution, 0)
end

visit_bunker()
visit_millbrook()
visit_polluted_hollow()
visit_clean_hollow()
