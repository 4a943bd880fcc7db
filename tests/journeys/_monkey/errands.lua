-- What takes the monkey to the game's things and menus. Each errand begins with the controls in hand.
local dice = require "_monkey/dice"
local hands = require "_monkey/hands"
local screen = require "_monkey/screen"

local errands = {}

local OTHER_FLOOR = 20 -- Rooms lie far above the land.
local BUILDING_PLOT = { -4, 0, -13 }
local ROADS = { WillowHollow = "RoadToMillbrook", Millbrook = "RoadToWillowHollow" }
local WORKING_FINGER = 2 -- One that the gestures leave free.
local WORK_SECONDS = { 0, 0.5, 1.5, 1.5, 6 }

local visits = {}

--- Gives up where the way is blocked, or where something has come over the stick.
local function stroll_to(place, within)
  local has_arrived, problem = pcall(walk_to, place, within)
  expect(has_arrived or problem:find "stuck" or problem:find "Joystick", problem)
end

local function press_if_shown(name)
  local widget = screen.find(name)
  if widget then tap(widget.point) end
end

--- A few gestures, and many more for as long as they keep a menu open.
local function fiddle()
  for _ = 1, math.random(1, 6) do hands.fidget() end
  for _ = 1, math.random(15, 60) do
    if screen.has_controls() then return end
    hands.fidget()
  end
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

local function use_something()
  local thing = some_usable()
  if not thing then return end
  stroll_to(thing.name)
  wait(0.3)
  local button = screen.find "ActionButton"
  if not button then return end

  press(button.point, WORKING_FINGER)
  wait(0.3)
  local has_menu = not screen.has_controls()
  if not has_menu then wait(dice.any(WORK_SECONDS)) end
  if dice.chance(0.3) then fiddle() end
  release_all()
  -- There is less to try on a thing without a menu.
  visits[thing.kind] = (visits[thing.kind] or 0) + (has_menu and 1 or 3)
  fiddle()
end

local function build()
  if scene() ~= "WillowHollow" then return end
  if not screen.find "BuildButton" then stroll_to(BUILDING_PLOT, 4) end
  press_if_shown "BuildButton"
  wait(0.3)
  fiddle()
  fiddle()
end

local function open_bag()
  press_if_shown "InventoryButton"
  fiddle()
end

local ERRANDS = { use_something, use_something, use_something, use_something, use_something, use_something,
  build, open_bag, fiddle, fiddle }

--- Runs errands for at least so many gestures, and leaves off in the middle of the last.
function errands.romp(steps)
  local last_step = hands.steps + steps
  while hands.steps < last_step do
    screen.regain_controls()
    dice.any(ERRANDS)()
  end
end

--- By the road to the other place, if the location has one.
function errands.travel()
  screen.regain_controls()
  if ROADS[scene()] then stroll_to(ROADS[scene()]) end
  fiddle()
end

return errands
