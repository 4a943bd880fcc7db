-- The errands of Millbrook's people on the road: Pip's square, sorting game and kite, Mila's seeds,
-- carrots and herbs, and Vera's letter, shelf and look upriver. Each is done where the road comes to
-- it, by touch, with the person's talks read through; the errands are not followed, so each reward
-- comes without a pop-up but for those that close by themselves.
local bag = require "_bag"
local craft = require "_craft"
local garden = require "_garden"
local lead = require "_story/_lead"
local opening = require "_story/opening"
local people = require "_people"
local play = require "_play"
local sort = require "_puzzles/sort"
local work = require "_work"

local errands = {}

local SEEDS, CARROTS, HERBS = "Mila. Seeds to share", "Mila. Carrots for the soup", "Mila. Herbs for Vera"
local LETTER, SHELF, UPRIVER = "Vera. A letter for Pip", "Vera. A sorting shelf", "Vera. Post upriver"
local SQUARE, SORTING, KITE = "Pip. A tidy square", "Pip. The sorting game", "Pip. A kite"
local UNASSIGNED, ACTIVE, SUCCESS, WAITING = 1, 2, 4, 64

-- Items by their ids.
local CARROT, CARROT_SEEDS, WOOD, PLASTIC, PLANK = 30, 40, 60, 64, 80
local BED, CARROT_CROP, RIPENING_SECONDS = "FirstBed", 1, 60
--- Trees of the grove that the chapters leave standing, felled for wood when the bag has too little.
local SPARE_TREES = { "GroveTree5", "GroveTree7", "GroveTree1", "GroveTree2", "GroveTree3", "GroveTree4", "GroveTree6" }

--- The quest's state in the saved quest log.
local function state(name)
  local found = save().quests.value:match("'name':'" .. name:gsub("%p", "%%%0") .. "','state':(%d+)")
  return tonumber(found) or UNASSIGNED
end

local function expect_state(name, wanted, seconds)
  wait_until(function() return state(name) == wanted end, seconds or 5)
  expect_equal(state(name), wanted, name)
end

--- How many of an item the bag holds, as last saved.
local function held(item) return sort.count(item) end

--- Makes so many by hand at the workbench, and takes whatever is still left on it.
local function make(recipe, count)
  craft.by_hand(recipe, count)
  for _ = 1, 8 do
    wait(0.5)
    tap "ActionButton"
    wait(1.2)
    if visible "CraftMenu/Exit" then break end
  end
  if visible "CraftMenu/Exit" then craft.close() end
  lead.settle(1)
end

--- Fells trees of the grove until the bag holds that much wood.
local function wood_for(count)
  for _, tree in ipairs(SPARE_TREES) do
    if play.held(WOOD) >= count then return end
    if visible(tree) then work.clear(tree) end
  end
end

--- Buys room in the bag, for crystals, until so many of its cells are free.
local function make_room(wanted)
  bag.open()
  local function free()
    local count = 0
    for index = 1, math.huge do
      local cell = "InventoryMenu/Bag/Cell" .. index
      if not visible(cell) then return count end
      if not visible(cell .. "/Busy") then count = count + 1 end
    end
  end
  for _ = 1, 4 do
    if free() >= wanted then break end
    tap "InventoryMenu/BuyCells"
    wait(1)
  end
  bag.close()
end

--- A person's quest talk, from their menu, with a picture of its first line.
local function quest_talk(name, picture)
  expect_equal(people.use(name), "NPCMenu")
  local lines = people.quest_talk(picture)
  people.leave()
  return lines
end

--- Pip's talk, which he goes straight into.
local function talk_to_pip(picture)
  expect_equal(people.use "Pip", "DialogueMenu")
  if picture then screenshot(picture) end
  local lines = people.converse()
  lead.settle(1)
  return lines
end

--- Chapter 2, in Millbrook once everyone is met: Mila's friendship has opened her first errand,
--- and Pip, his secret told, has errands of his own. The square is cleared over a restart, the
--- town's machine sorts the bin bags beside it, and Pip asks for a kite.
function errands.pip_and_mila(come_back)
  expect_state(SEEDS, ACTIVE)
  expect(#quest_talk("Mila", "conversation-mila-seeds") >= 1, "Mila does not ask for seeds")

  expect_equal(state(SQUARE), UNASSIGNED)
  expect(#talk_to_pip "conversation-pip-square" >= 2, "Pip does not ask for the square")
  expect_state(SQUARE, ACTIVE)
  for number = 1, 5 do work.clear("Rubbish" .. number) end
  come_back()
  expect_equal(state(SQUARE), ACTIVE)
  expect(not visible "Rubbish1", "cleared rubbish is back after the restart")
  for number = 6, 10 do work.clear("Rubbish" .. number) end
  expect_state(SQUARE, WAITING)

  -- He thanks, and sends the player to the machine by the road.
  talk_to_pip "conversation-pip-square-done"
  expect_state(SQUARE, SUCCESS)
  expect_state(SORTING, ACTIVE)
  work.clear "BinBags1"
  wait_until(function() return held(90) == 1 end, 5)
  sort.open()
  sort.choose(1)
  sort.play_through()
  sort.wait_closing()
  wait_until(function() return visible "Joystick" or visible "RewardMenu/Collect" end, 5)
  lead.collect "reward-pip-sorting"
  expect_state(SORTING, SUCCESS)
  sort.use()
  wait(1.5)
  lead.settle(1)

  expect_state(KITE, ACTIVE)
  talk_to_pip "conversation-pip-kite"
  lead.follow(opening.titles.cleaner)
end

--- Back home after the little plots: two of their carrots make seeds for Mila.
function errands.seeds_for_mila()
  local seeds = held(CARROT_SEEDS)
  make("carrot_seeds", 2)
  expect(held(CARROT_SEEDS) >= math.max(4, seeds), "the bench made no carrot seeds")
  expect_state(SEEDS, WAITING)
end

--- Chapter 4, before the trip into town: planks and plastic for Pip's kite.
function errands.kite_for_pip()
  if play.held(PLANK) < 2 then
    wood_for(2)
    make("plank", 2)
  end
  expect(play.held(PLASTIC) >= 2, "no plastic for a kite")
  expect_state(KITE, WAITING)
end

--- Chapter 4, in town: the seeds to Mila, who then asks for carrots, and the kite to Pip.
function errands.in_town()
  quest_talk("Mila", "conversation-mila-seeds-done")
  expect_state(SEEDS, SUCCESS)
  expect_state(CARROTS, ACTIVE)
  local planks = held(PLANK)
  talk_to_pip "conversation-pip-kite-done"
  expect_state(KITE, SUCCESS)
  expect_equal(held(PLANK), planks - 2)
end

--- Vera's friendship, at the chapter's end, opens her first errand: a letter for Pip.
function errands.veras_letter()
  expect_state(LETTER, WAITING)
  quest_talk("Vera", "conversation-vera-letter")
  talk_to_pip "conversation-pip-letter"
  expect_state(LETTER, SUCCESS)
  expect_state(SHELF, ACTIVE)
end

--- Chapter 7, at home with the letters read: carrots grown for Mila, and planks for Vera's shelf.
function errands.grow_for_mila()
  make_room(2)
  if held(CARROT_SEEDS) < 2 and held(CARROT) >= 1 then make("carrot_seeds", 1) end
  local seeds = math.min(held(CARROT_SEEDS), 4)
  expect(seeds >= 1 or held(CARROT) >= 6, "nothing to grow carrots from")
  if seeds >= 1 then
    garden.draw_water(3)
    garden.open(BED)
    garden.pour(12)
    garden.choose(CARROT_CROP, seeds)
    garden.plant()
    wood_for(4)
    make("plank", 4)
    walk_to(BED)
    wait_until("Carrot/Ripe", RIPENING_SECONDS)
    for _ = 1, 4 do
      wait(0.5)
      if not visible "ActionButton" or not visible "Carrot/Ripe" then break end
      tap "ActionButton"
      wait(1.6)
    end
    lead.settle(1)
  else
    wood_for(4)
    make("plank", 4)
  end
  expect_state(CARROTS, WAITING)
  expect_state(SHELF, WAITING)
end

--- Chapter 7, in town after the parcel: the carrots to Mila, her chamomile and the planks to Vera,
--- and the walk up to the barrier that Vera asks for, which closes by itself.
function errands.back_in_town()
  if scene() ~= "Millbrook" then lead.take_road("RoadToMillbrook", "Millbrook") end
  quest_talk("Mila", "conversation-mila-carrots-done")
  expect_state(CARROTS, SUCCESS)
  expect_state(HERBS, WAITING)
  quest_talk("Vera", "conversation-vera-herbs")
  expect_state(HERBS, SUCCESS)
  quest_talk("Vera", "conversation-vera-shelf-done")
  expect_state(SHELF, SUCCESS)
  expect_state(UPRIVER, ACTIVE)
  walk_to("RoadUpriver", 1)
  wait_until("RewardMenu/Collect", 8)
  screenshot "reward-vera-upriver"
  lead.settle(1)
  expect_state(UPRIVER, SUCCESS)
  lead.settle(1)
end

return errands
