-- The factory's machine and its storages, each from a prepared save: the filters collected, a
-- storage emptied and an upgrade paid for in the hall; production caught up after an hour in
-- Millbrook; and an overflow into a yard at its maximum, which resets the factory.
local films = require "_films"
local play = require "_play"
local quest_log = require "_quest_log"
local shell = require "_shell"
local work = require "_work"

local hall = require("_content").places "works_hall"

local M = {}

local HALL, YARD = 4, 3 -- Location ids.
local MAIN_ROOM, COMPUTER, LINE = "STATIC_SCENE_30", "STATIC_SCENE_31", "STATIC_SCENE_40"
local STORAGES = { "STATIC_SCENE_41", "STATIC_SCENE_42" }
local FILTER, SLUDGE_DRUM, SLAG_SACK = 83, 94, 95
local RESOURCES, TRASH = 2, 256 -- Item types.
local CYCLE = 60                -- Seconds for a filter.
local FROM_TOWN = { 29.2, 0, 0 } -- Millbrook's road up to the Works, past the barrier.
local SAFE_IN_YARD = { -28, 0, -9 } -- By the arrival from town, out of the guards' way.

-- Records of the hall, as a prepared save holds them

local function pose(place)
  return { x = place.at[1], y = 0, z = place.at[2] }, { x = 0, y = place.turn - 180, z = 0 }
end

local function stacks(id, type, count, each)
  local list = {}
  if count == 0 then return list end
  for _ = 1, count // (each or count) do list[#list + 1] = { id = id, type = type, count = each or count } end
  return list
end

--- The machine's record: `stock` filters made, and a cycle begun `since` seconds ago, or none.
local function line_record(stock, since)
  local position, rotation = pose(hall.production)
  return { GlobalID = LINE, TypeObject = 14, ObjectID = 40, Position = position, Rotation = rotation,
    Inventory = stacks(FILTER, RESOURCES, stock),
    ProductCraft = since and { recipeID = 400, startCraftRecipe = quest_log.date_in(-since / 3600) } or {} }
end

--- A storage's record, holding `count` of its waste. Waste stacks to one.
local function storage_record(n, count, level)
  local position, rotation = pose(hall.storages[n])
  return { GlobalID = STORAGES[n], TypeObject = 15, ObjectID = 40 + n, Position = position, Rotation = rotation,
    Level = level or 0, Inventory = stacks(n == 1 and SLUDGE_DRUM or SLAG_SACK, TRASH, count, 1) }
end

--- The hall with its rooms solved and the computer on, so that the line runs.
local function running_hall(line, tank, skip)
  return {
    { GlobalID = MAIN_ROOM, TypeObject = 10, ObjectID = -1, IsCompletely = true },
    { GlobalID = COMPUTER, TypeObject = 16, ObjectID = -1, IsStart = true },
    line, tank, skip,
  }
end

-- Reading the save

local function find(list, field, value)
  for _, entry in ipairs(list or {}) do
    if entry[field] == value then return entry end
  end
end

local function saved_record(location, global_id)
  local place = find(save().locations.data, "locationID", location)
  return place and find(place.objects, "GlobalID", global_id)
end

local function count(stacks_of)
  local sum = 0
  for _, stack in ipairs(stacks_of or {}) do
    if stack.id ~= -1 then sum = sum + stack.count end
  end
  return sum
end

local function carried(id)
  local sum = 0
  for _, stack in ipairs(save().inventory.mainInventory.data) do
    if stack.id == id then sum = sum + stack.count end
  end
  return sum
end

local function is_running(record) return record.ProductCraft and (record.ProductCraft.startCraftRecipe or "") ~= "" end

-- Getting there

--- The clock runs only with the game, and the records' dates are read from it.
local function ensure_running()
  if not pcall(clock) then start {} end
end

--- Begins anew from the sketch, in the language given.
local function begin(sketch, language)
  local saved = make_save(sketch)
  quit()
  start { save = saved, time_of_day = "13:00" }
  shell.reach_menu()
  shell.choose_language(language or "en")
  play.enter()
end

--- Walks up to a machine of the hall and uses it, and waits for its screen.
local function use(node, menu)
  local place = node == LINE and hall.production or hall.storages[node]
  -- The player stands a step in front of it, down the hall.
  walk_to({ place.at[1], 0, place.at[2] - (node == LINE and 2.4 or 1.8) }, 0.4)
  wait(0.5)
  tap "ActionButton"
  wait_until(menu .. "/Exit", 5)
  wait(0.5)
end

local function close(menu)
  -- What was taken may close a quest, whose reward comes over the screen once the chapter's
  -- closing film, if the quest has one, has played.
  films.watch()
  if visible "RewardMenu/Collect" then
    tap "RewardMenu/Collect"
    wait_until(function() return not visible "RewardMenu" end, 3)
  end
  tap(menu .. "/Exit")
  wait_until(function() return not visible(menu) end, 3)
end

-- The steps that the story uses

--- Walks up to the machine (`"line"`) or storage n and opens its screen, whose name is given; and
--- closes it again, with any reward that came of what was done there. The player has to be in the
--- hall.
function M.open(node, menu) use(node == "line" and LINE or node, menu) end
M.close = close

--- Collects the filters from the machine. The player has to be in the hall; it ends by the machine,
--- with its screen closed.
function M.collect_goods()
  use(LINE, "FactoryProductionMenu")
  local before = carried(FILTER)
  if visible "FactoryProductionMenu/Take" then tap "FactoryProductionMenu/Take" end
  wait(1.5)
  expect(not visible "FactoryProductionMenu/Take", "the machine has handed over its filters")
  close "FactoryProductionMenu"
  return carried(FILTER) - before
end

--- Takes the waste out of storage n (1, the tank, or 2, the skip). The player has to be in the hall;
--- it ends by the storage, with its screen closed.
function M.empty_storage(n)
  use(n, "FactoryStorageMenu")
  if visible "FactoryStorageMenu/Take" then tap "FactoryStorageMenu/Take" end
  wait(1.5)
  expect(count(saved_record(HALL, STORAGES[n]).Inventory) == 0, "the storage is empty")
  close "FactoryStorageMenu"
end

--- Waits in the yard until storage n overflows into it. From the hall, the player first goes out
--- through its gate; in the yard the player waits wherever the story has left them. The line has to
--- be running (the main room solved, the computer on); a storage left alone overflows within some
--- minutes.
function M.fill_storage_until_overflow(n)
  if scene() == "WorksHall" then
    walk_to "GateToYard"
    wait_until(function() return scene() == "WorksYard" end, 20)
    play.wait_for_level()
  end
  expect(is_running(saved_record(HALL, LINE)), "the filter line runs, so that its storages fill")
  local most = 0
  for _ = 1, 900 do
    local held = count(saved_record(HALL, STORAGES[n]).Inventory)
    if held < most then return end
    most = math.max(most, held)
    wait(1)
  end
  expect(false, "storage " .. n .. " never overflowed")
end

-- The journey

local function screens_in(language)
  begin({ location = "works_hall", at = { -4, 0, 24 }, turn = 0, items = { ingot = 2, brick = 6 },
    objects = running_hall(line_record(3, 20), storage_record(1, 4), storage_record(2, 5)) }, language)
  walk_to({ -4, 0, 25.5 }, 0.4)
  wait(1)
  screenshot("factory-machines-" .. language)

  use(LINE, "FactoryProductionMenu")
  expect(text "FactoryProductionMenu/Row1/CountText" == "3", "the screen shows the three filters made")
  screenshot("factory-production-menu-" .. language)
  -- The upgrade takes what its dialog showed.
  tap "FactoryProductionMenu/Upgrade"
  wait_until("UpgradeMenu/Confirm", 3)
  screenshot("factory-upgrade-" .. language)
  tap "UpgradeMenu/Confirm"
  wait(1.5)
  expect(carried(82) == 0 and carried(81) == 0, "the upgrade took two ingots and six bricks")
  expect(saved_record(HALL, LINE).Level == 1, "the line is at its second level")
  close "FactoryProductionMenu"

  use(2, "FactoryStorageMenu")
  expect(text "FactoryStorageMenu/Fill" == "5/6", "the skip holds five of six")
  screenshot("factory-storage-menu-" .. language)
  close "FactoryStorageMenu"
end

function M.play()
  ensure_running()

  -- In the hall: filters, waste, and an upgrade, in both languages.
  screens_in "ru"
  screens_in "en"
  expect(M.collect_goods() >= 3, "the three filters, and any made since, were collected")
  M.empty_storage(1)
  expect(carried(SLUDGE_DRUM) == 4, "the player carries the four drums of sludge")

  -- An hour in Millbrook, with the line running: the yard catches it up on the way back.
  begin { location = "millbrook", at = FROM_TOWN, turn = 90, places = {
    { location = "works_hall", objects = running_hall(line_record(0, 0), storage_record(1, 0), storage_record(2, 0)) },
    { location = "works_yard", pollution = 0.3 },
  } }
  play.resume { after = 3600 }
  walk_to "RoadToTheWorks"
  wait_until(function() return scene() == "WorksYard" end, 20)
  play.wait_for_level()
  wait(4)
  local made = saved_record(HALL, LINE)
  expect(count(made.Inventory) >= 3600 // CYCLE, "the hour's filters were made: " .. count(made.Inventory))
  expect(is_running(made), "the line runs on")
  expect(count(saved_record(HALL, STORAGES[1]).Inventory) == 0 and count(saved_record(HALL, STORAGES[2]).Inventory) == 0,
    "both storages overflowed in the hour, and the waste that came after was lost")
  expect(play.saved_zone("Riverside").WaterPollution > 0.3, "the tank's overflow fouled the river")

  -- A yard at its maximum: the skip's overflow resets the factory.
  begin { location = "works_yard", at = SAFE_IN_YARD, zones = { Riverside = 0.9 }, places = {
    { location = "works_hall", objects = running_hall(line_record(0, CYCLE - 10), storage_record(1, 0), storage_record(2, 6)) },
  } }
  M.fill_storage_until_overflow(2)
  wait(1.5)
  expect(not saved_record(HALL, MAIN_ROOM).IsCompletely, "the overflow reset the main room")
  expect(not is_running(saved_record(HALL, LINE)), "and stopped the line")
  -- Black smoke over the chimneys of the hall.
  work.look_north()
  drag({ "CameraPad", 0, 0 }, { "CameraPad", 0, 220 }, 0.3)
  wait(2)
  screenshot "factory-overflow-yard"
end

return M
