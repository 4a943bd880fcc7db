-- The opening chapter, from waking in the bunker to a clean pond, as the quest box leads it. Each
-- step checks that the box shows the quest before the player does what it asks.
local bag = require "_bag"
local build = require "_build"
local bunker = require "_bunker"
local craft = require "_craft"
local garden = require "_garden"
local lead = require "_story/_lead"
local lesson = require "_lesson"
local site = require "_site"
local store = require "_store"
local work = require "_work"

local opening = {}

local BED, CARROT = "FirstBed", 1
local RIPENING_SECONDS = 60
local CLEANER_PRICE, CARROT_PRICE = 120, 12

--- The quest box's titles, in the order of the chapter.
opening.titles = {
  tools = "The first tools", past = "Into the past", yard = "A clean yard", tree = "Dead wood",
  harvest = "First harvest", market = "Market day", cleaner = "A water cleaner", pond = "A clear pond",
  soil = "Kind to the soil", compost = "Make: Compost",
}

--- The first lessons light up the quest box, the stick and the camera one at a time, and a touch
--- anywhere else moves none of them on.
local function first_lessons()
  local steps = 0
  lesson.expect()
  while lesson.holds_back() do
    steps = steps + 1
    screenshot("lesson-" .. steps)
    local hint = lesson.hint()
    tap { 40, 540 } -- Far from what they light up.
    wait(0.3)
    expect(lesson.showing() and lesson.hint() == hint, "a touch beside the lesson moved it on")
    lesson.answer()
    wait(1)
  end
  expect(steps >= 3, "the first lessons have " .. steps .. " steps")
end

--- From an empty data folder, in English or in the language of that code.
function opening.take_the_tools(language)
  bunker.arrive(language, { fresh = true })
  first_lessons()
  lead.expect_quest(opening.titles.tools, "box-tools")
  for number = 1, 3 do store.loot("Locker" .. number) end
  lead.expect_quest(opening.titles.past, "box-past")
  bunker.leave()
end

--- A few steps up from the time machine, where the player first takes the hollow in.
function opening.walk_into_the_hollow(picture)
  lead.expect_quest(opening.titles.past)
  expect(not visible "Dron/Body", "the drone is about before the player has come")
  walk_to "ArrivalWalk"
  wait_until("DialogueMenu/Line", 5)
  if picture then screenshot(picture) end
  -- The player's first words, and then Pixel, the drone, which wakes to meet them.
  local lines, speakers = lead.listen()
  local pixel, said = lead.say("Pixel", "Dialogue"), 0
  for _, speaker in ipairs(speakers) do
    if speaker ~= pixel then said = said + 1 end
  end
  expect(said == 2, "the player says " .. said .. " lines on the way in")
  expect(#lines - said >= 2 and speakers[#speakers] == pixel, "Pixel does not meet the player")
  expect(visible "Dron/Body", "the drone has not woken")
  lead.collect "arrival-reward"
  lead.expect_quest(opening.titles.yard, "box-yard")
end

--- The yard is dying, and Pixel, asked from the zone's panel, looks the land over and names what
--- it lacks: a clean-up of the worst rubbish, and cleaners. The quest box follows the last of them,
--- and the player goes back to the yard.
function opening.ask_the_drone(picture)
  wait_until("AskDrone", 5)
  tap "AskDrone"
  wait_until("DialogueMenu/Line", 5)
  if picture then screenshot(picture) end
  local _, speakers = lead.listen()
  expect(speakers[1] == lead.say("Pixel", "Dialogue"), "Pixel does not answer")
  lead.settle(1)
  -- The errands come one after another; the newest, a cleaner to build, is shown first.
  local titles = lead.open_log()
  local named, build = false, lead.say "Build:" .. " "
  for _, title in ipairs(titles) do named = named or title:sub(1, #build) == build end
  expect(named, "Pixel names no cleaner to build")
  lead.track(opening.titles.yard)
  lead.close_log()
  lead.expect_quest(opening.titles.yard)
end

--- Pixel circles the goal that the player has come up to.
function opening.expect_the_drone_round(names)
  wait(2)
  local drone, nearest = position "Dron", math.huge
  for _, name in ipairs(names) do
    local at = visible(name) and position(name)
    if at then nearest = math.min(nearest, math.sqrt((at.x - drone.x) ^ 2 + (at.z - drone.z) ^ 2)) end
  end
  expect(nearest < 3.5, "Pixel keeps away from the goal: " .. nearest)
end

function opening.clear_the_yard(picture)
  -- The first, with the lesson on holding the action button; then Pixel is asked what the land
  -- lacks, and circles the next goal.
  work.clear "YardRubbish9"
  opening.ask_the_drone "drone-nature"
  local rubbish = {}
  for number = 1, 10 do rubbish[number] = "YardRubbish" .. number end
  walk_to("YardRubbish10", 1.5)
  opening.expect_the_drone_round(rubbish)
  screenshot "drone-circling"
  work.clear_yard()
  -- The player's own words close the quest, and its reward comes as they begin.
  wait_until("DialogueMenu/Line", 10)
  if picture then screenshot(picture) end
  lead.listen()
  lead.collect "yard-reward"
  expect(work.pollution "Yard" < 0.2, "the yard has not turned green")
  lead.expect_quest(opening.titles.tree)
  -- The next lesson: a look into the bag, where all that was gathered has gone.
  lesson.expect()
  screenshot "lesson-bag"
  lesson.look_in_bag()
end

--- The quest log lists the chapter and the errands; the player follows an errand for a while, and
--- then the chapter again.
function opening.follow_an_errand(picture)
  lead.open_log()
  for _, title in ipairs { opening.titles.tree, opening.titles.soil, "Berries for the road" } do
    expect(lead.entry(title), "the quest log does not list \"" .. title .. "\"")
  end
  lead.track(opening.titles.soil, picture)
  lead.close_log()
  lead.expect_quest(opening.titles.soil, "box-errand")
  -- Whoever had the yard before left grow mix in the bed, and the errand asks to take it out.
  garden.open(BED)
  garden.take_out_fertilizer()
  lead.collect "soil-reward"
  if visible "GardenBedMenu/Exit" then garden.close() end
  lead.open_log()
  lead.track(opening.titles.tree)
  lead.close_log()
  lead.expect_quest(opening.titles.tree, "box-tree")
end

--- The workbench lacks berries for compost, and its Find button makes a quest of it, which the
--- quest box follows until the compost is made.
function opening.find_what_is_missing()
  -- The bag gets a few more cells first, for a few crystals.
  bag.open()
  tap "InventoryMenu/BuyCells"
  wait(0.5)
  bag.close()
  wait(0.3)
  craft.open "Workbench"
  craft.choose("compost", 1)
  tap "CraftMenu/Find"
  lead.expect_quest(opening.titles.compost)
  if visible "CraftMenu" then craft.close() end
  lead.expect_quest(opening.titles.compost, "box-find")
  work.clear "Bush1"
  lead.settle()
  craft.by_hand("compost", 1)
  lead.settle()
  lead.expect_quest(opening.titles.tree)
end

function opening.fell_the_dead_trees()
  work.clear "YardTree1"
  work.clear "YardTree2"
  lead.collect()
  lead.expect_quest(opening.titles.harvest, "box-harvest")
  work.clear "YardStone1"
end

function opening.grow_carrots()
  garden.draw_water(3)
  garden.open(BED)
  garden.pour(12)
  garden.choose(CARROT, 4)
  garden.plant()

  -- The cleaner's parts, meanwhile.
  craft.by_hand("plank", 4)
  craft.by_hand("filter", 1)

  garden.pick_ripe(BED, "Carrot", RIPENING_SECONDS)
  -- Mila, in Millbrook, wants to see them; the quest box points the way.
  lead.settle()
  lead.expect_quest(opening.titles.harvest)
  local mila = lead.say("Mila", "Dialogue")
  wait_until(function() return (lead.stage() or ""):find(mila, 1, true) end, 5)
end

--- At the trader's, in Millbrook.
function opening.sell_them()
  lead.expect_quest(opening.titles.market, "box-market")
  craft.open "Trader"
  craft.trade("buys_carrot", CLEANER_PRICE // CARROT_PRICE)
  lead.collect "market-reward"
  craft.close()
  lead.expect_quest(opening.titles.cleaner, "box-cleaner")
end

function opening.clean_the_pond(picture)
  build.place("water_cleaner", { -11, -11 })
  site.supply "WaterCleaner"
  site.raise "WaterCleaner"
  lead.settle()
  lead.expect_quest(opening.titles.pond, "box-pond")
  site.open("WaterCleaner", "ClearBuildMenu")
  site.load_fuel(1)
  tap "ClearBuildMenu/Exit"
  -- Oskar, up at the windmill, will want to hear of it.
  lead.settle()
  lead.expect_quest(opening.titles.pond, picture)

  for number = 1, 8 do work.clear("PondRubbish" .. number) end
  wait_until("Pond/WhileClean", 300)
  screenshot "pond-clean"
end

return opening
