-- The errands of Oskar and Ilya, and Pixel's, as the road meets them: Oskar's open once he is home
-- again, and are done before Vera's call is answered, but for the planks, which go up to the Works
-- with the player; Ilya's open as the factory runs, and take the player home for a filter, a kiln
-- and its first bricks, which go up to him before the river runs clear. Each is followed in the
-- quest box while it is done, and the chapter's own quest is followed again after it.
local bag = require "_bag"
local craft = require "_craft"
local garden = require "_garden"
local lead = require "_story/_lead"
local people = require "_people"
local play = require "_play"
local quest_log = require "_quest_log"
local wood = require "_story/wood"
local work = require "_work"

local upriver = {}

upriver.titles = {
  cart_track = "The cart track", grain = "Grain for the mill", planks = "Planks for the Works",
  seeds = "Seeds to keep", filter = "A filter for the mill", kiln = "A kiln at home",
  bricks = "Bricks for the furnace",
}

local IDS = { wood = 60, stone = 61, wheat = 31, plank = 80, filter = 83, brick = 81 }
local BED, WHEAT = "FirstBed", 2
local BOULDERS = { "Stone2", "Stone4", "Stone5" }
--- The wood that the road sells later, in the week's contest: five lots of two.
local WOOD_TO_SELL = 10
local WHEAT_SECONDS = 200 -- Three stages of 40 s, and the bed's soil is not yet at its best.

--- The quest log's state of one of these, by its name there: 2 under way, 4 done, 64 to hand in.
local state = quest_log.live_state

--- Waits until the log has taken the quest up, as the friendship opens it.
local function expect_opened(name)
  wait_until(function() return state(name) ~= nil end, 5)
  expect(state(name) ~= nil, "\"" .. name .. "\" has not opened")
end

--- The person's quest talk, read through, with the reward of the followed errand taken if it
--- hands one in.
local function talk(name, picture, rewarded)
  expect_equal(people.use(name), "NPCMenu")
  local lines = people.quest_talk(picture)
  if rewarded then lead.collect() end
  people.leave()
  return lines
end

--- As `talk`, with a picture of the first line that Pixel puts in.
local function talk_with_pixel(name, picture, pixel_picture)
  return people.errand_talk(name, picture, true, pixel_picture)
end

--- Oskar, once home again, asks for his cart track to be cleared, then for wheat, and Pixel for
--- seeds from it; all of it at home, before Vera's call is answered, which is followed again after.
function upriver.oskars_errands(call_title)
  expect_opened "Oskar. The cart track"
  local lines = talk("Oskar", "conversation-oskar-cart-track")
  expect(#lines >= 1, "Oskar does not ask for his cart track")
  lead.follow_errand(upriver.titles.cart_track, "box-cart-track")
  for _, boulder in ipairs(BOULDERS) do work.clear(boulder) end
  lead.settle(1)
  expect_equal(state "Oskar. The cart track", 64)

  talk("Oskar", "conversation-oskar-grain", true)
  lead.expect_quest(upriver.titles.grain, "box-grain")
  bag.make_room(3)
  garden.draw_water(2)
  garden.open(BED)
  garden.pour(6)
  if visible("GardenBedMenu/Crop" .. WHEAT) then
    garden.choose(WHEAT, 2)
  else
    -- The quest has chosen wheat already, for as many plots as the bed has: two seeds fill two.
    for _ = 1, 4 do
      if visible "GardenBedMenu/Grow" then break end
      tap "GardenBedMenu/Fewer"
      wait(0.1)
    end
  end
  screenshot "bed-wheat"
  garden.plant()
  garden.pick_ripe(BED, "Wheat", WHEAT_SECONDS)
  lead.settle(1)
  expect(play.held(IDS.wheat) >= 7, "two sheaves of wheat give no seven")
  expect_equal(state "Oskar. Grain for the mill", 64)

  local wheat = play.held(IDS.wheat)
  lines = talk_with_pixel("Oskar", "conversation-oskar-wheat", "conversation-pixel-seeds")
  expect_equal(play.held(IDS.wheat), wheat - 6)
  expect(#lines >= 3, "Oskar and Pixel say " .. #lines .. " lines at the wheat")
  expect(state "Pixel. Seeds to keep" ~= nil, "Pixel suggests nothing")

  -- Pixel's: seeds from the sheaves that are left, at the sturdier bench, two a sheaf. Seeds in
  -- the chests at home count too. It closes by itself.
  lead.follow_errand(upriver.titles.seeds, "box-seeds")
  for _ = 1, 2 do
    if state "Pixel. Seeds to keep" == 4 then break end
    lead.make("wheat_seeds", 1)
  end
  expect_equal(state "Pixel. Seeds to keep", 4)
  lead.follow(call_title)
end

--- Before the road upriver, once the store room has had its planks: four for Ilya, from Oskar,
--- made at the bench by the house, over the two that the Works' fuse box wants later. Back to
--- where the player was, after.
function upriver.planks_in_hand()
  local from = scene()
  lead.go "WillowHollow"
  local planks = play.held(IDS.plank)
  local count = math.max(4, 6 - planks)
  wood.gather(count)
  lead.make("plank", count)
  expect(play.held(IDS.plank) >= 6, "the bench made no planks for Ilya and the fuse box")
  lead.go(from)
end

--- In the Works' yard, with the chapter's pipes ahead: Oskar's planks, handed to Ilya.
function upriver.planks_for_the_works(chapter_title)
  expect_equal(state "Oskar. Planks for the Works", 64)
  local planks = play.held(IDS.plank)
  lead.follow_errand(upriver.titles.planks)
  talk("Ilya", "conversation-ilya-planks", true)
  expect_equal(play.held(IDS.plank), planks - 4)
  expect_equal(state "Oskar. Planks for the Works", 4)
  lead.follow(chapter_title)
end

--- Ilya, once the factory runs: a filter for Oskar's well, then a kiln at home, whose first two
--- bricks are for the Works' furnace. The filter is made at home straight away, and the kiln that
--- the store room wanted stands there already.
function upriver.ilyas_errands(chapter_title)
  lead.go "WorksYard"
  expect_opened "Ilya. A filter for the mill"
  local lines = talk("Ilya", "conversation-ilya-filter")
  expect(#lines >= 1, "Ilya does not ask for a filter")
  lead.go "WillowHollow"
  lead.follow_errand(upriver.titles.filter, "box-filter")
  if play.held(IDS.filter) < 1 then lead.make("filter", 1) end
  lead.settle(1)
  expect_equal(state "Ilya. A filter for the mill", 64)
  talk("Oskar", "conversation-oskar-filter", true)
  -- The kiln: the one that the store room's bricks came from stands by the house already, and the
  -- errand closes with it as it opens, its reward with Oskar's. No second one is built.
  lead.settle(1)
  wait_until(function() return state "Ilya. A kiln at home" == 4 end, 5)
  expect_equal(state "Ilya. A kiln at home", 4)
  lead.expect_quest(upriver.titles.bricks, "box-bricks")

  -- Stone for the bricks: what the store room left, and the grove's boulders that have grown again.
  for number = 1, 5 do
    if play.held(IDS.stone) >= 4 then break end
    if visible("Stone" .. number .. "/Solid") then work.clear("Stone" .. number) end
  end
  lead.settle(1)
  expect(play.held(IDS.stone) >= 4, "the bag holds too little stone for two bricks: " .. play.held(IDS.stone))
  wood.gather(2)
  -- Two bricks, fired with wood. What the store room's bricks left in the fire burns out before
  -- them, so two more pieces go in first, as many as the two bricks' time wants; the rest of the
  -- wood is for the trader. The job goes on with the menu closed, and the bricks are taken from
  -- the kiln when they are done.
  craft.open "Kiln"
  tap "CraftMenu/Fuel1"
  tap "FuelPicker/Cell1"
  wait_until "FuelPicker/HowMany/Add"
  for _ = 1, 10 do
    if tonumber(text("FuelPicker/HowMany/Amount"):match "%d+") <= 2 then break end
    tap "FuelPicker/HowMany/Minus"
  end
  tap "FuelPicker/HowMany/Add"
  wait(0.3)
  craft.choose("brick", 2)
  screenshot "kiln-ilyas-bricks"
  tap "CraftMenu/Create"
  wait(0.5)
  if visible "CraftMenu/Exit" then craft.close() end
  lead.settle(1)
  for _ = 1, 12 do
    if play.held(IDS.brick) >= 2 then break end
    wait(5)
    craft.take_from "Kiln"
    lead.settle(1)
  end
  expect(play.held(IDS.brick) >= 2, "the kiln has fired no two bricks")
  expect_equal(state "Ilya. Bricks for the furnace", 64)
  -- The fire took some of the wood that the week's contest sells: the hollow gives it again.
  wood.gather(WOOD_TO_SELL)
  lead.follow(chapter_title)
end

--- Before the river runs clear: the bricks, handed to Ilya in the yard. The player is signed in
--- by now, so the guest's save tells nothing of the bag; a restart has come between, and the quest
--- still waits for the hand-in.
function upriver.bricks_for_the_furnace(chapter_title)
  lead.go "WorksYard"
  expect_equal(state "Ilya. Bricks for the furnace", 64)
  lead.follow_errand(upriver.titles.bricks)
  local lines = talk("Ilya", "conversation-ilya-bricks", true)
  expect(#lines >= 2, "Ilya says " .. #lines .. " lines at the bricks")
  expect_equal(state "Ilya. Bricks for the furnace", 4)
  lead.follow(chapter_title)
end

return upriver
