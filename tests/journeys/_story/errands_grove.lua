-- The fourth errands of Oskar and Pixel on the road, in the last chapter once Oskar's sails turn:
-- the grove behind the house made whole. Pixel's beacon is switched on on the way in, and the
-- grove's last rubbish cleared, which gives plastic for a filter; then Oskar's soil cleaner is raised
-- by the quarry and lit with charcoal fired from the grove's wood. Stone for his wall comes from
-- the quarry's boulders or Millbrook's mine, and Pixel's biofuel, of wheat and compost, goes into
-- the cleaner too. By then the grove is green, and Oskar hears of it.
--
-- The player is signed in by now, so the guest's save tells nothing: the bag's screen tells what
-- it holds, and the HUD how clean the grove is.
local craft = require "_craft"
local lead = require "_story/_lead"
local people = require "_people"
local picker = require "_picker"
local play = require "_play"
local quest_log = require "_quest_log"
local site = require "_site"
local third = require "_story/errands_town_third"
local work = require "_work"

local grove = {}

grove.titles = {
  cleaner = "A cleaner for the grove", charcoal = "Charcoal for the cleaner", wall = "Stone for the old wall",
  whole = "The grove made whole", beacon = "A beacon for the grove", rubbish = "The last of the rubbish",
  biofuel = "Fuel that lasts",
}

local CLEANER, CHARCOAL = "Oskar. A cleaner for the grove", "Oskar. Charcoal for the cleaner"
local WALL, WHOLE = "Oskar. Stone for the old wall", "Oskar. The grove made whole"
local BEACON, RUBBISH = "Pixel. A beacon for the grove", "Pixel. The last of the rubbish"
local BIOFUEL = "Pixel. Fuel that lasts"
local ACTIVE, DONE, WAITING = 2, 4, 64

local WHEAT_CROP = 2
--- The site's supplies, the stone for the wall, and what two biofuel are made of.
local PLANKS, SCRAP, FILTERS, STONE, WHEAT, COMPOST = 4, 4, 1, 6, 4, 4
--- Three stages of forty seconds, and slack for the soil.
local WHEAT_SECONDS = 240
--- Longest that the road waits in the grove, at the end, for the cleaner and the beacon.
local CLEAN_SECONDS = 240

local state = quest_log.live_state
local expect_state = quest_log.expect_live_state
local held = lead.held

--- The grove's cleanliness of ground and air, from 0 to 100, as the HUD shows it in the grove.
local function grove_readings(when)
  wait(1.5)
  local ground, air = text "ZoneView/Ground", text "ZoneView/Air"
  log(("the grove %s: %s clean ground, %s clean air"):format(when, ground, air))
  return tonumber(ground:match "%d+"), tonumber(air:match "%d+")
end

--- In a cleaner's open menu: fills a fuel cell with `count` of the bag's fuel of that English name.
local function load_fuel(cell, english, count)
  local name = lead.say(english, "Items")
  tap("ClearBuildMenu/Fuel" .. cell)
  wait_until("FuelPicker/Cell1", 2)
  local loaded = picker.put("FuelPicker", "FuelPicker/HowMany", name, count)
  expect(loaded, "the bag holds no " .. english .. " for the cleaner")
end

--- Stone: the quarry's boulders, those of the scene and what has grown back, but not the ember
--- stone, whose ore is the forge's; what they lack comes from Millbrook's mine.
local function gather_stone(wanted)
  if held "Stone" >= wanted then return end
  for _, boulder in ipairs { "Stone1", "Stone2", "Stone4", "Stone5" } do
    if visible(boulder .. "/Solid") then work.clear(boulder) end
  end
  for _, usable in ipairs(usables()) do
    if held "Stone" >= wanted then return end
    if usable.kind == "Boulder" then
      walk_to({ usable.x, usable.y, usable.z }, 1.6)
      wait(0.5)
      if visible "ActionButton" then
        press "ActionButton"
        wait_until(function() return not work.stands(usable) end, 12)
        release()
        wait(0.3)
      end
    end
  end
  lead.settle(1)
  if held "Stone" >= wanted then return end
  lead.go "Millbrook"
  for turn = 1, 8 do
    site.open("Mine", "MiningMenu")
    if turn == 1 then screenshot "mine-stone-wall" end
    if visible "MiningMenu/TakeAll" then tap "MiningMenu/TakeAll" end
    wait(0.5)
    tap "MiningMenu/Exit"
    lead.settle(1)
    if held "Stone" >= wanted then break end
    wait(30)
  end
  lead.go "WillowHollow"
  expect(held "Stone" >= wanted, "the quarry and the mine give too little stone for the wall")
end

--- What the site asks, made or fetched for what the bag lacks: planks from the grove's wood, scrap
--- from the skip, and a filter of plastic and scrap.
local function supplies()
  local filters = math.max(0, FILTERS - held "Filter")
  local planks = math.max(0, PLANKS - held "Plank")
  if planks > 0 then
    third.gather_wood(planks)
    lead.make("plank", planks)
  end
  local scrap = SCRAP + 2 * filters
  for _ = 1, 12 do
    if held "Scrap metal" >= scrap then break end
    work.use "Skip1"
    wait(1.5)
    lead.settle(0.5)
  end
  expect(held "Scrap metal" >= scrap, "the skip gives no scrap")
  if filters > 0 then
    expect(held "Plastic" >= 3 * filters, "the bag holds too little plastic for filters")
    lead.make("filter", filters)
  end
end

--- Wheat and compost for two biofuel: wheat grown in the first bed, from seeds held or bought in
--- town, while compost is made of the pond's berries and wood; then the kiln.
local function biofuel()
  local wheat = held "Wheat"
  if wheat < WHEAT then
    if held "Wheat seeds" < 2 then
      lead.go "Millbrook"
      craft.open "Trader"
      craft.trade("sells_wheat_seeds", 2)
      wait(1)
      craft.close()
      lead.settle(1)
      lead.go "WillowHollow"
    end
    third.sow(WHEAT_CROP, 2, 8)
  end
  local batches = math.max(0, (COMPOST - held "Compost" + 1) // 2)
  if batches > 0 then
    for number = 1, 5 do
      if held "Berries" >= 2 * batches then break end
      if visible("Bush" .. number .. "/Ripe") then work.clear("Bush" .. number) end
    end
    expect(held "Berries" >= 2 * batches, "the pond's bushes give too few berries for compost")
    third.gather_wood(batches + 1)
    lead.make("compost", batches)
  end
  if wheat < WHEAT then third.pick(WHEAT_SECONDS) end
  expect(held "Wheat" >= WHEAT, "the first bed gives too little wheat for biofuel")
  third.gather_wood(4)
  third.fire("biofuel", 2, function() return held "Biofuel" >= 2 end, 180, 4)
end

--- Puts `count` of a fuel into a cleaner of the grove, by its node's name.
local function feed(cleaner, cell, english, count, picture)
  site.open(cleaner, "ClearBuildMenu")
  load_fuel(cell, english, count)
  if picture then screenshot(picture) end
  tap "ClearBuildMenu/Exit"
  lead.settle(1)
end

--- The last chapter, in the hollow once the town's harvest supper is over; it ends in the hollow.
function grove.made_whole(chapter_title)
  lead.go "WillowHollow"
  log(("held: %d planks, %d filters, %d plastic, %d bricks, %d stone, %d wheat, %d compost"):format(held "Plank",
    held "Filter", held "Plastic", held "Brick", held "Stone", held "Wheat", held "Compost"))

  local lines = people.errand_talk("Oskar", "conversation-oskar-grove", false, "conversation-pixel-grove")
  expect(#lines >= 2, "Oskar and Pixel say " .. #lines .. " lines of the grove")
  expect_state(CLEANER, ACTIVE)
  expect_state(BEACON, ACTIVE)

  -- Pixel's beacon, on the way into the grove, and the grove's last rubbish, whose bags give plastic.
  lead.follow_errand(grove.titles.beacon, "box-grove-beacon")
  work.use "GroveBeacon"
  wait_until("GroveBeacon/Lights", 3)
  screenshot "grove-beacon"
  lead.settle(1)
  expect_state(BEACON, DONE)
  grove_readings "as the beacon lights"
  if state(RUBBISH) ~= DONE then lead.follow_errand(grove.titles.rubbish, "box-grove-rubbish") end
  for number = 1, 9 do
    if visible("GroveRubbish" .. number) then work.clear("GroveRubbish" .. number) end
  end
  lead.settle(1)
  expect_state(RUBBISH, DONE)

  -- Oskar's cleaner by the quarry.
  lead.follow_errand(grove.titles.cleaner, "box-grove-cleaner")
  supplies()
  site.supply "GroveSoilCleaner"
  screenshot "grove-cleaner-supplied"
  site.raise "GroveSoilCleaner"
  lead.settle(1)
  expect_state(CLEANER, DONE)

  -- Its charcoal, two pieces fired from four of wood, with two more on the fire.
  expect_state(CHARCOAL, ACTIVE)
  third.gather_wood(6)
  third.fire("charcoal", 2, function() return held "Charcoal" >= 2 end, 60, 2)
  lead.settle(1)
  expect_state(CHARCOAL, DONE)
  feed("SoilCleaner", 1, "Charcoal", 2, "grove-cleaner-lit")

  -- Stone for the wall, and Pixel's biofuel after it.
  lead.follow_errand(grove.titles.wall, "box-grove-wall")
  gather_stone(STONE)
  expect_state(WALL, WAITING)
  lines = people.errand_talk("Oskar", "conversation-oskar-wall", true, "conversation-pixel-biofuel")
  expect(#lines >= 3, "Oskar and Pixel say " .. #lines .. " lines at the stone")
  expect_state(WALL, DONE)
  expect(state(BIOFUEL) == ACTIVE or state(BIOFUEL) == DONE, "Pixel asks for no biofuel")
  if state(BIOFUEL) == ACTIVE then lead.follow_errand(grove.titles.biofuel, "box-grove-biofuel") end
  if held "Biofuel" < 2 then biofuel() end
  lead.settle(1)
  expect_state(BIOFUEL, DONE)
  feed("SoilCleaner", 2, "Biofuel", 2)

  -- The grove green: its ground clean, and its air well on the way.
  expect_state(WHOLE, WAITING)
  walk_to("GroveTrees/Spot1", 3)
  local waited, ground, air = 0, grove_readings "at the end"
  while (ground < 97 or air < 60) and waited < CLEAN_SECONDS do
    wait(20)
    waited = waited + 20
    ground, air = grove_readings "as it clears"
  end
  log(("the road waited %d s in the grove"):format(waited))
  expect(ground >= 95 and air >= 60, "the grove is still polluted")
  -- Towards the old oak in the glade.
  play.look_along(60)
  wait(1)
  screenshot "grove-whole"

  lead.follow_errand(grove.titles.whole, "box-grove-whole")
  lines = people.errand_talk("Oskar", "conversation-oskar-grove-whole", true, "conversation-pixel-grove-clean")
  expect(#lines >= 3, "Oskar and Pixel say " .. #lines .. " lines of the green grove")
  expect_state(WHOLE, DONE)
  lead.follow(chapter_title)
end

return grove
