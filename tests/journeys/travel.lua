-- An account holder walks to Millbrook, works its mine and goes home by the map, over real HTTP.
local play = require "_play"
local shell = require "_shell"
local site = require "_site"
local work = require "_work"

local HOME, MILLBROOK = 1, 2
local TRAVEL_POINT, MINE = "STATIC_SCENE_50", "STATIC_SCENE_51"
local MINING_PERIOD = 30
local HOME_MARKER, TOWN_MARKER = "MapMenu/WillowHollow/TravelMarker", "MapMenu/Millbrook/TravelMarker"

local function on_server(location_id, global_id)
  for _, location in ipairs(server.state().locations.data) do
    for _, object in ipairs(location.objects) do
      if location.locationID == location_id and object.GlobalID == global_id then return object end
    end
  end
end

local function count(path) return tonumber(text(path):match "%d+") end

local function distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2) end

local function arrive_in(scene_name)
  wait_until(function() return scene() == scene_name end)
  play.wait_for_level()
  wait(1.5)
end

local function open_map()
  tap "MapButton"
  wait(1)
end

--- A guest who has stood at the home travel point, and has left Millbrook partly clean.
local function prepare_save()
  play.start { at = { 13.5, 0, -15.5 }, turn = 150, pollution = 0, items = { wood = 8, stone = 4, crystal = 5, ticket = 2 } }
  wait(2)
  screenshot "home-travel-point"
  quit()
  local prepared = save()
  table.insert(prepared.locations.data, make_save({ location = "millbrook", pollution = 0.45 }).locations.data[1])
  return prepared
end

local prepared = prepare_save()
server.start()
start { save = prepared, time_of_day = "13:00" }
shell.reach_menu()
tap "MainMenu/SignIn"
tap "AuthGameplayMenu/Google"
wait_until "MainMenu/SignOut"
play.enter()

-- Millbrook's point is on the map, but closed: a tap on it says why.
open_map()
screenshot "map-from-home"
tap(TOWN_MARKER)
wait_until "MessagePanel/Ok"
expect(not visible "MapMenu/Confirm/Yes", "a closed point offers to travel")
tap "MessagePanel/Ok"
tap "MapMenu/Corner/Exit"

walk_to "RoadToMillbrook"
arrive_in "Millbrook"
work.use "TravelPoint"
wait_until "MapMenu"
tap "MapMenu/Corner/Exit"
screenshot "town-travel-point"

-- The mine: emptied, given a third cell, and upgraded.
walk_to({ 22.5, 0, 9 }, 0.5)
wait(2 * MINING_PERIOD)
screenshot "mine"
site.open("Mine", "MiningMenu")
screenshot "mining-en"
expect(not visible "MiningMenu/Ground/Warning", "the ground is clean enough")
expect(count "MiningMenu/Cell1/CountText" >= 2, "it has worked meanwhile")
tap "MiningMenu/Cell1"
tap "MiningMenu/TakeAll"
expect(not visible "MiningMenu/TakeAll", "nothing is left to take")
tap "MiningMenu/AddCell"
wait_until "MiningMenu/Cell3"
tap "MiningMenu/AddCell"
tap "ShopMenu/Exit" -- The crystals were enough for one.
tap "MiningMenu/Upgrade"
screenshot "mine-upgrade-en"
tap "UpgradeMenu/Confirm"
screenshot "mining-emptied-en"
tap "MiningMenu/Exit"
wait(1)

-- The map is panned and zoomed, and takes the player home.
local tickets = count "GameplayMenu/Tickets/Count"
open_map()
screenshot "map-en"
local before = position(HOME_MARKER)
drag({ 400, 300 }, { 400, 700 }, 0.5)
wait(0.5)
expect(position(HOME_MARKER).y > before.y + 300, "the map follows the finger")
local apart = distance(position(HOME_MARKER), position(TOWN_MARKER))
wheel({ 400, 300 }, -5)
wait(0.5)
expect(math.abs(distance(position(HOME_MARKER), position(TOWN_MARKER)) - apart / 2) < 1, "five notches halve the map")
screenshot "map-zoomed-out"

tap(HOME_MARKER)
tap "MapMenu/Confirm/No"
tap(HOME_MARKER)
screenshot "map-question-en"
tap "MapMenu/Confirm/Yes"
arrive_in "WillowHollow"
expect(distance(position "Player", position "TravelPoint/Arrival") < 0.3, "the player arrives beside the point")
expect_equal(count "GameplayMenu/Tickets/Count", tickets - 1)
screenshot "arrived-at-home"
wait(3)

-- All of it is on the server, and comes back from there.
restart { after = 60 }
shell.wait_for_menu()
local mine = on_server(MILLBROOK, MINE)
expect_equal(server.state().player.locationID.value, HOME)
expect(on_server(HOME, TRAVEL_POINT).IsFinished and on_server(MILLBROOK, TRAVEL_POINT).IsFinished, "both points are open")
expect_equal(mine.Level, 1)
expect_equal(#mine.Inventory, 3)

shell.choose_language "ru"
play.enter()
expect_equal(count "GameplayMenu/Tickets/Count", tickets - 1)
expect_equal(count "GameplayMenu/Crystals/Count", 1)
open_map()
screenshot "map-ru"
tap(TOWN_MARKER)
screenshot "map-question-ru"
tap "MapMenu/Confirm/Yes"
arrive_in "Millbrook"
screenshot "arrived-in-town"

open_map()
tap(TOWN_MARKER)
expect_equal(text "MessagePanel/Message/Text", "У вас нет билетов.")
tap "MessagePanel/Ok"
tap "MapMenu/Corner/Exit"

walk_to({ 22.5, 0, 9 }, 0.5)
site.open("Mine", "MiningMenu")
expect(visible "MiningMenu/Cell3", "the bought cell is still there")
screenshot "mining-ru"
tap "MiningMenu/Upgrade"
screenshot "mine-upgrade-ru"
