-- The errands of Millbrook's people on the road: Pip's square, sorting game and kite, Mila's seeds,
-- carrots and herbs, and Vera's letter, shelf and look upriver. Each is done where the road comes to
-- it, by touch, with the person's talks read through; the errands are not followed, so each reward
-- comes without a pop-up but for those that close by themselves.
local bag = require "_bag"
local craft = require "_craft"
local garden = require "_garden"
local lead = require "_story/_lead"
local lesson = require "_lesson"
local opening = require "_story/opening"
local people = require "_people"
local play = require "_play"
local quest_log = require "_quest_log"
local sort = require "_puzzles/sort"
local wood = require "_story/wood"
local work = require "_work"

local errands = {}

local SEEDS, CARROTS, HERBS = "Mila. Seeds to share", "Mila. Carrots for the soup", "Mila. Herbs for Vera"
local LETTER, SHELF, UPRIVER = "Vera. A letter for Pip", "Vera. A sorting shelf", "Vera. Post upriver"
local SQUARE, SORTING, KITE = "Pip. A tidy square", "Pip. The sorting game", "Pip. A kite"
local UNASSIGNED, ACTIVE, SUCCESS, WAITING = "Unassigned", "Active", "Success", "ReturnToNPC"

-- Items by their ids.
local BERRIES, CARROT, CARROT_SEEDS, WOOD, PLASTIC, PLANK = 20, 30, 40, 60, 64, 80
local BED, CARROT_CROP, RIPENING_SECONDS = "FirstBed", 1, 60
--- The wood that the week's contest sells at the stall, after the errands.
local CONTEST_WOOD = 10
--- The friendship with Mila that her carrots errand opens at.
local CARROTS_FRIENDSHIP = 15

--- The quest's state in the saved quest log.
local function state(name) return quest_log.state(name) or UNASSIGNED end
local expect_state = quest_log.expect_state

--- How many of an item the bag holds, as last saved.
local function held(item) return sort.count(item) end

--- Where to stand to reach a thing: beside it, or on its far side from a person who stands near,
--- to whom the action button would otherwise turn.
local function reach(name)
  local at = position(name)
  local nearest, away
  for _, person in ipairs { "Mila", "Vera", "Pip", "Ilya" } do
    local by = visible(person) and position(person)
    local distance = by and people.distance(at, by)
    if distance and distance < 3.5 and (not nearest or distance < nearest) then nearest, away = distance, by end
  end
  if not away then return walk_to(name) end
  local dx, dz = at.x - away.x, at.z - away.z
  local length = math.max(math.sqrt(dx * dx + dz * dz), 0.01)
  walk_to({ at.x + dx / length * 1.1, 0, at.z + dz / length * 1.1 }, 0.6)
end

--- Clears a piece of the town's rubbish. Should the action button turn to a person all the same,
--- the player says goodbye, waits a little, and tries again.
local function clear(name)
  for _ = 1, 4 do
    if not visible(name) then return end
    lesson.clear_the_way()
    reach(name)
    wait(0.5)
    press "ActionButton"
    local cleared = false
    for _ = 1, 48 do
      cleared = not visible(name .. "/Solid")
      if cleared or visible "NPCMenu/Leave" or visible "DialogueMenu/Line" then break end
      wait(0.25)
    end
    release()
    wait(0.3)
    if cleared then return end
    if visible "DialogueMenu/Line" then people.converse() end
    if visible "NPCMenu/Leave" then people.leave() end
    wait(3)
  end
  expect(not visible(name .. "/Solid"), name .. " is still there")
end

--- A person's quest talk, from their menu.
local function quest_talk(name, picture)
  expect_equal(people.use(name), "NPCMenu")
  tap "NPCMenu/Quest"
  local lines = people.read(picture)
  people.leave()
  return lines
end

local function talk_to_pip(picture) return people.hear("Pip", picture) end

--- Chapter 2, in Millbrook once everyone is met: Mila's friendship has opened her first errand,
--- and Pip, his secret told, has errands of his own. The square is cleared over a restart, the
--- town's machine sorts the bin bags beside it, and Pip asks for a kite.
function errands.pip_and_mila(come_back)
  log(("held: %d carrots, %d carrot seeds"):format(held(CARROT), held(CARROT_SEEDS)))
  expect_state(SEEDS, ACTIVE)
  expect(#quest_talk("Mila", "conversation-mila-seeds") >= 1, "Mila does not ask for seeds")

  expect_equal(state(SQUARE), UNASSIGNED)
  expect(#talk_to_pip "conversation-pip-square" >= 1, "Pip does not ask for the square")
  expect_state(SQUARE, ACTIVE)
  for number = 1, 5 do clear("Rubbish" .. number) end
  come_back()
  expect_equal(state(SQUARE), ACTIVE)
  expect(not visible "Rubbish1", "cleared rubbish is back after the restart")
  for number = 6, 10 do clear("Rubbish" .. number) end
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
  -- What it made waits in the machine: the bag has little room to spare before the Works.
  lead.settle(1)
  expect_equal(state(KITE), UNASSIGNED)
  lead.follow(opening.titles.cleaner)
end

--- Back home after the little plots: their carrots make seeds for Mila. What the town's rubbish gave
--- may have filled the bag, and then a little room is bought, for what the grove's casket holds.
function errands.seeds_for_mila()
  bag.make_room(1)
  for _ = 1, 3 do
    if held(CARROT_SEEDS) >= 6 or held(CARROT) < 1 then break end
    lead.make("carrot_seeds", 1)
  end
  expect_state(SEEDS, WAITING)
end

--- Pip takes the kite, and the planks and plastic that it is made of.
local function kite_to_pip()
  local planks, plastic = held(PLANK), held(PLASTIC)
  talk_to_pip "conversation-pip-kite-done"
  expect_state(KITE, SUCCESS)
  expect_equal(held(PLANK), planks - 2)
  expect_equal(held(PLASTIC), plastic - 2)
end

--- Chapter 4, in town: the seeds to Mila, who then asks for carrots; and Pip, with the pond clean,
--- asks for a kite. The planks in the bag are kept for the Works' fuse box, and the kite waits.
function errands.in_town()
  quest_talk("Mila", "conversation-mila-seeds-done")
  expect_state(SEEDS, SUCCESS)
  -- The seeds' thanks open the carrots, unless the order let expire was hers and cost the
  -- friendship that they need: then a gift of what she likes best makes up for it.
  if people.relation "Mila" < CARROTS_FRIENDSHIP then
    log(("Mila's friendship is %d after the seeds"):format(people.relation "Mila"))
    local gift
    for _, liked in ipairs { { CARROT, "Carrot" }, { BERRIES, "Berries" } } do
      if not gift and held(liked[1]) > 0 then gift = liked[2] end
    end
    expect(gift, "the bag holds nothing that Mila likes")
    expect_equal(people.use "Mila", "NPCMenu")
    people.give(lead.say(gift, "Items"), "conversation-mila-gift")
    people.leave()
  end
  expect_state(CARROTS, ACTIVE)
  talk_to_pip "conversation-pip-kite"
  wait(1)
  expect(state(KITE) ~= UNASSIGNED, "Pip asks for no kite")
end

--- Vera's friendship, at the chapter's end, opens her first errand: a letter for Pip.
function errands.veras_letter()
  expect_state(LETTER, WAITING)
  quest_talk("Vera", "conversation-vera-letter")
  talk_to_pip "conversation-pip-letter"
  expect_state(LETTER, SUCCESS)
  wait(2)
  expect(state(SHELF) == ACTIVE or state(SHELF) == WAITING, "Vera's friendship opens no shelf")
end

--- Planks for Vera's shelf, and for Pip's kite if it is still to make, and plastic for that.
local function planks()
  local wanted = 6 + (state(KITE) ~= SUCCESS and 2 or 0)
  local more = math.max(0, wanted - held(PLANK))
  if more > 0 then
    wood.gather(more + CONTEST_WOOD, more)
    lead.make("plank", more)
  end
  if state(KITE) ~= SUCCESS and held(PLASTIC) < 2 then
    for _, rubbish in ipairs { "GroveRubbish3", "GroveRubbish5", "GroveRubbish9" } do
      if visible(rubbish) then work.clear(rubbish) end
    end
  end
end

--- Chapter 7, after the parcel: seeds from the stall, and at home carrots grown for Mila, and
--- planks for Vera's shelf and Pip's kite.
function errands.grow_for_mila()
  bag.make_room(2)
  -- The stall in town sells seeds, to one who has sold the carrots.
  if held(CARROT_SEEDS) + 2 * held(CARROT) < 4 then
    if scene() ~= "Millbrook" then lead.take_road("RoadToMillbrook", "Millbrook") end
    craft.open "Trader"
    craft.trade("sells_carrot_seeds", 4 - held(CARROT_SEEDS))
    wait(1)
    craft.close()
    lead.settle(1)
  end
  if scene() ~= "WillowHollow" then lead.take_road("RoadToWillowHollow", "WillowHollow") end
  log(("held: %d carrots, %d carrot seeds, %d wood"):format(held(CARROT), held(CARROT_SEEDS), held(WOOD)))
  for _ = 1, 2 do
    if held(CARROT_SEEDS) < 4 and held(CARROT) >= 1 then lead.make("carrot_seeds", 1) end
  end
  local seeds = math.min(held(CARROT_SEEDS), 4)
  expect(seeds >= 1 or held(CARROT) >= 10, "nothing to grow carrots from")
  if seeds >= 1 then
    garden.draw_water(3)
    garden.open(BED)
    garden.pour(12)
    garden.choose(CARROT_CROP, seeds)
    garden.plant()
    planks()
    garden.pick_ripe(BED, "Carrot", RIPENING_SECONDS)
    lead.settle(1)
  else
    planks()
  end
  expect_state(CARROTS, WAITING)
  expect_state(SHELF, WAITING)
  if state(KITE) ~= SUCCESS then expect_state(KITE, WAITING) end
end

--- Chapter 7, in town after the parcel: the carrots to Mila, her chamomile and the planks to Vera,
--- and the walk up to the barrier that Vera asks for, which closes by itself.
function errands.back_in_town()
  if scene() ~= "Millbrook" then lead.take_road("RoadToMillbrook", "Millbrook") end
  if state(KITE) ~= SUCCESS then kite_to_pip() end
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
