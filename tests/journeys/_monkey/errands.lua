-- What takes the monkey to the game's things and menus. Each errand begins with the controls in hand.
local dice = require "_monkey/dice"
local hands = require "_monkey/hands"
local screen = require "_monkey/screen"

local errands = {}

local OTHER_FLOOR = 20 -- Rooms lie far above the land.
local BUILDING_PLOT = { -4, 0, -13 }
local GARDEN_ZONE = { 23, 0, -3 }
local ROADS = { WillowHollow = "RoadToMillbrook", Millbrook = "RoadToWillowHollow", WorksHall = "GateToYard",
  WorksYard = "HallGate" }
local WORKING_FINGER = 2 -- One that the gestures leave free.
local WORK_SECONDS = { 0, 0.5, 1.5, 1.5, 6 }

local visits = {}

--- The locations that the monkey has played in, and the kinds of usable thing that it has used, by name.
errands.places, errands.stations = {}, {}

--- Gives up where the way is blocked, or where something has come over the stick.
local function stroll_to(place, within)
  local has_arrived, problem = pcall(walk_to, place, within)
  expect(has_arrived or problem:find "stuck" or problem:find "Joystick", problem)
end

local function press_if_shown(name)
  local widget = screen.find(name)
  if widget then tap(widget.point) end
end

--- Up to so many gestures, for as long as a menu stays open.
local function rummage(most)
  for _ = 1, most do
    if screen.has_controls() then return end
    hands.fidget()
  end
end

--- A few gestures on the HUD, and a few in whatever they open.
local function fiddle()
  for _ = 1, math.random(6) do hands.fidget() end
  rummage(math.random(12))
end

--- Near things come first, and kinds that have had few visits.
local function some_usable()
  local here, things = position "Player", usables()
  if #things == 0 then return end
  return dice.weighted(things, function(candidate)
    if math.abs(candidate.y - here.y) > OTHER_FLOOR then return 1e-9 end
    local distance = math.abs(candidate.x - here.x) + math.abs(candidate.z - here.z)
    return 1 / (5 + distance) ^ 2 / (1 + (visits[candidate.kind] or 0)) ^ 3
  end)
end

--- Holds the action button for a while. Tells whether that has opened a menu.
local function act(kind)
  local button = screen.find "ActionButton"
  if not button then return false end

  errands.stations[kind] = true
  press(button.point, WORKING_FINGER)
  wait(0.3)
  screen.look()
  local has_menu = not screen.has_controls()
  if not has_menu then wait(dice.any(WORK_SECONDS)) end
  if dice.chance(0.2) then fiddle() end
  release_all()
  return has_menu
end

local function use_something()
  local thing = some_usable()
  if not thing then return end
  stroll_to(thing.name)
  wait(0.3)
  -- What a menu has begun often goes on by hand, so one that has closed is followed up.
  for _ = 1, 3 do
    local has_menu = act(thing.kind)
    visits[thing.kind] = (visits[thing.kind] or 0) + (has_menu and 0.5 or 3)
    if not has_menu then break end
    rummage(math.random(10, 40))
    wait(0.3)
  end
end

--- A menu of home that a HUD button opens within its spot: the build menu, or the garden zone's
--- where it is open.
local function at_home(button, spot, within)
  return function()
    if scene() ~= "WillowHollow" then return end
    if not screen.find(button) then stroll_to(spot, within) end
    press_if_shown(button)
    wait(0.3)
    rummage(math.random(20, 80))
  end
end

local build = at_home("BuildButton", BUILDING_PLOT, 4)
local garden = at_home("GardenButton", GARDEN_ZONE, 2)

local function open_bag()
  press_if_shown "InventoryButton"
  rummage(math.random(10, 40))
end

local ERRANDS = { { 12, use_something }, { 2, build }, { 1, garden }, { 1, open_bag }, { 4, fiddle } }

--- Runs errands for at least so many gestures, and leaves off in the middle of the last.
function errands.romp(steps)
  local last_step = hands.steps + steps
  while hands.steps < last_step do
    screen.regain_controls()
    errands.places[scene()] = true
    dice.run_one(ERRANDS)
  end
end

--- By the road to the other place, if the location has one.
function errands.travel()
  screen.regain_controls()
  if ROADS[scene()] then stroll_to(ROADS[scene()]) end
  fiddle()
end

return errands
