-- The story's chapters 2 to 4, as the quest box and the people lead them: Mila takes the first
-- harvest, the town is met, Oskar has his pond, his bench and his walk home, and Vera calls and
-- makes friends through her orders.
local bag = require "_bag"
local craft = require "_craft"
local lead = require "_story/_lead"
local opening = require "_story/opening"
local garden = require "_garden"
local people = require "_people"
local plots = require "_plots"
local work = require "_work"

local chapters = {}

chapters.titles = {
  bench = "A sturdier bench", tell = "The bench is ready", see = "Come and see", lift = "A lift home", home = "Home again",
  call = "A call from the post", neighbours = "Good neighbours", hello_pip = "Say hello to Pip",
  plots = "Little plots",
}

local GARDEN_ZONE = { 23, 0, -3 }

--- Reads the person's quest talk through, and takes the reward that it hands in, if any.
local function hand_in(name, picture, rewarded)
  expect_equal(people.use(name), "NPCMenu")
  local lines = people.quest_talk(picture)
  if rewarded then lead.collect() end
  people.leave()
  return lines
end

--- Waits until a person stands within `distance` of the player.
local function expect_near(name, distance, seconds, message)
  wait_until(function() return people.distance(position(name), position "Player") <= distance end, seconds or 10)
  expect(people.distance(position(name), position "Player") <= distance, message)
end

--- Mila's corner of the yard, from above: two plots dug, sown, watered, fed, ripened and
--- harvested, and one of them taken away again. Pixel hovers over the spot being worked on.
function chapters.dig_little_plots()
  lead.open_log()
  lead.track(chapters.titles.plots)
  lead.close_log()
  lead.expect_quest(chapters.titles.plots, "box-plots")
  garden.draw_water(2)
  plots.open(GARDEN_ZONE)
  expect_equal(plots.counter(), "0/2")
  screenshot "garden-zone"

  plots.choose "Shovel"
  plots.dig(plots.FIRST)
  plots.dig(plots.SECOND)
  expect_equal(plots.counter(), "2/2")

  plots.choose "Seed"
  local seeds = plots.count "Seed"
  tap(plots.FIRST)
  tap(plots.SECOND)
  expect_equal(plots.count "Seed", seeds - 2)
  plots.choose "Water"
  local water = plots.count "Water"
  tap(plots.FIRST)
  tap(plots.SECOND)
  expect(plots.count "Water" < water, "the plots take no water")
  plots.choose "Fertilizer"
  local fertilizer = plots.count "Fertilizer"
  tap(plots.FIRST)
  expect(plots.count "Fertilizer" < fertilizer, "the plot takes no fertilizer")
  wait(1)
  expect(people.distance(position "Dron", position "Target") < 4, "Pixel does not hover over the garden")
  screenshot "garden-sown"

  local crystals = plots.count "Boost"
  plots.choose "Boost"
  tap(plots.FIRST)
  tap(plots.SECOND)
  expect(plots.count "Boost" < crystals, "boosting costs nothing")
  -- Ripe, they are harvested with no tool; only an empty plot can be taken away.
  plots.choose "Info"
  tap(plots.FIRST)
  tap(plots.SECOND)
  wait(2.5)
  plots.choose "Delete"
  tap(plots.SECOND)
  wait(1.5)
  expect_equal(plots.counter(), "1/2")
  screenshot "garden-one-left"
  plots.close()
  lead.settle()
end

--- Chapter 2: Mila, by the square, takes two of the first carrots for her soup.
function chapters.hand_in_the_harvest()
  lead.expect_quest(opening.titles.harvest)
  expect_equal(people.use "Mila", "NPCMenu")
  screenshot "character-menu"
  local lines = people.quest_talk "conversation-mila"
  expect(#lines >= 2, "Mila says " .. #lines .. " lines at the harvest")
  lead.collect "harvest-reward"
  people.leave()
  lead.expect_quest(opening.titles.market)
  expect_equal(people.relation "Mila", 5)
end

--- Everyone in town, once: a chat with Mila, which opens her errand for Pip; Pip, who has only his
--- hints, and whose errand he hands in; Vera and Ilya; and the closed road, which Ilya explains.
function chapters.meet_the_town()
  expect_equal(people.use "Mila", "NPCMenu")
  people.chat "mila-talk"
  people.leave()
  expect_equal(people.relation "Mila", 10)

  -- Pip goes straight into his talk: he has no menu of his own.
  expect_equal(people.use "Pip", "DialogueMenu")
  screenshot "conversation-pip"
  -- The errand is not the one followed, so its reward comes without a pop-up.
  local crystals = tonumber(text "Crystals/Count")
  local lines = people.converse()
  lead.settle(1)
  expect(#lines >= 2, "Pip does not tell his secret")
  expect(tonumber(text "Crystals/Count") > crystals, "Pip's errand pays nothing")

  expect_equal(people.use "Vera", "NPCMenu")
  people.chat()
  people.leave()

  expect_equal(people.use "Ilya", "NPCMenu")
  expect(not visible "NPCMenu/Quest", "Ilya has something to tell before the road is seen")
  people.chat()
  people.leave()

  walk_to("RoadUpriver", 1)
  wait_until("DialogueMenu/Line", 5)
  screenshot "road-upriver"
  expect_equal(#people.converse(), 2)

  expect_equal(people.use "Ilya", "NPCMenu")
  lines = people.quest_talk()
  expect_equal(#lines, 2)
  people.leave()
end

--- Chapter 3: the pond, told to Oskar at the foot of his windmill.
function chapters.tell_oskar_of_the_pond()
  lead.expect_quest(opening.titles.pond)
  hand_in("Oskar", "conversation-oskar", true)
  lead.expect_quest(chapters.titles.bench, "box-bench")
end

--- The workbench gets a sturdier top, and Oskar comes down to see it.
function chapters.upgrade_the_bench()
  -- Two pines of the grove give the wood for planks, and a boulder more stone.
  work.clear "GroveTree1"
  work.clear "GroveTree2"
  work.clear "Stone1"
  craft.make("plank", 4, true)
  tap "CraftMenu/Upgrade"
  wait_until("UpgradeMenu/Confirm", 3)
  tap "UpgradeMenu/Confirm"
  lead.collect "bench-reward"
  if visible "CraftMenu/Exit" then craft.close() end
  lead.expect_quest(chapters.titles.tell)
  hand_in "Oskar"
  lead.expect_quest(chapters.titles.see, "box-see")
end

--- Oskar follows a few steps behind, and stays close as the player walks.
function chapters.oskar_follows()
  walk_to({ -4, 0, 10 }, 1)
  expect_near("Oskar", 6, 10, "Oskar does not follow")
end

--- A restart while he follows: he stands where his record put him, and follows a second after the
--- level loads.
function chapters.expect_follower_after(restart_game)
  wait(2)
  local record = people.record "Oskar"
  expect(record and record.MoveToPlayer, "the save does not know that Oskar follows")
  restart_game()
  -- He may have taken a step after the player already, a second after the level loaded.
  local at = position "Oskar"
  expect(people.distance(at, record.Position) < 2.5, "Oskar does not stand where his record put him")
  walk_to({ 2, 0, 4 }, 1)
  expect_near("Oskar", 6, 10, "Oskar does not follow after the restart")
end

--- At the bench, Oskar looks and gives his old board; then he climbs onto the player's back.
function chapters.show_the_bench()
  craft.open "Workbench"
  craft.close()
  lead.settle()
  hand_in("Oskar", "conversation-bench", true)
  lead.expect_quest(chapters.titles.lift, "box-lift")
  wait_until(function() return (people.record "Oskar" or {}).SitOnPlayer end, 10)
  wait(1.5)
  screenshot "oskar-rides"
end

--- On the board, up to the windmill, where he climbs down and says goodbye.
function chapters.ride_oskar_home()
  -- The board goes into its slot by itself, unless the slot holds one already.
  bag.open()
  local cell = bag.find "Hoverboard"
  if cell then bag.act(cell, "Equip") end
  bag.close()
  wait(0.3)
  -- A stretch on the board along the path, and then on foot up to his door, which the stick steers
  -- more surely.
  tap "SprintButton"
  press "Joystick"
  move { "Joystick", 0, 150 }
  wait(0.6)
  screenshot "oskar-rides-board"
  release()
  wait(0.5)
  if visible "Player/Hoverboard" then tap "SprintButton" end
  walk_to("OskarsDoorstep", 1)
  wait_until("DialogueMenu/Line", 10)
  screenshot "oskar-doorstep"
  people.converse()
  lead.settle()
  lead.expect_quest(chapters.titles.home)
  wait_until(function() return not (people.record "Oskar" or {}).SitOnPlayer end, 10)
  wait(2)
  hand_in("Oskar", nil, true)
end

--- Chapter 4: Vera calls, and the order board by the house has offers from then on.
function chapters.answer_veras_call()
  lead.expect_quest(chapters.titles.call)
  wait_until("PhoneButton", 5)
  tap "PhoneButton"
  wait_until("DialogueMenu/Line", 5)
  screenshot "phone-call"
  local lines = people.converse()
  expect(#lines >= 3, "Vera says " .. #lines .. " lines on the phone")
  lead.collect "call-reward"
  lead.expect_quest(chapters.titles.neighbours, "box-neighbours")
end

--- The by-hand recipes of the workbench that an order may ask for, by item id, and how many each
--- batch makes.
local RECIPES = { [80] = "plank", [83] = "filter", [51] = "compost" }
local BATCH = { plank = 1, filter = 1, compost = 2 }

--- The orders under way, as the save's quest log holds them: { name, person, items = { id = count } }.
--- The log is JSON with ' for " and $ for \\, so the record of each quest, itself JSON, has $' for ".
function chapters.orders()
  local log, found, from = save().quests.value, {}, 1
  while true do
    local name_at, name_end, name, state = log:find("'name':'([^']+)','state':(%d+)", from)
    if not name_at then return found end
    from = name_end
    local running = state == "2" or state == "64"
    local _, data_start = log:find("'Data JSON':'", name_end, true)
    local next_name = log:find("'name':'", name_end, true)
    if data_start and (not next_name or data_start < next_name) then
      local data_end = log:find("}'", data_start, true)
      local data = log:sub(data_start + 1, data_end):gsub("%$'", '"')
      if running and data:match '"QuestGroup":3' then
        local order = { name = name, person = data:match '"ConversantName":"([^"]*)"', items = {} }
        for id, count in (data:match '"Items":%[(.-)%],"AddativeItems"' or ""):gmatch '"id":(%d+).-"count":(%d+)' do
          order.items[tonumber(id)] = tonumber(count)
        end
        table.insert(found, order)
      end
    end
  end
end

--- At the board by the house: the offers, and the first one taken.
function chapters.take_an_order(picture)
  if scene() ~= "WillowHollow" then lead.take_road("RoadToWillowHollow", "WillowHollow") end
  walk_to("OrderBoard", 1.6)
  wait(0.5)
  tap "ActionButton"
  wait_until("RandomQuestsMenu/Accept", 5)
  wait(0.5)
  if picture then screenshot(picture) end
  local before = {}
  for _, order in ipairs(chapters.orders()) do before[order.name] = true end
  tap "RandomQuestsMenu/Accept"
  wait(1.5)
  tap "RandomQuestsMenu/Exit"
  wait_until(function() return not visible "RandomQuestsMenu" end, 3)
  lead.settle(1)
  local taken
  wait_until(function()
    for _, order in ipairs(chapters.orders()) do
      if not before[order.name] then taken = order end
    end
    return taken
  end, 5)
  return taken
end

--- Makes what the order wants at the bench, and hands it to whoever asked, from their menu.
function chapters.deliver(order)
  -- What the bag holds already counts; the quest box asks for the talk once all of it is there.
  wait(1.5)
  local ready = (lead.stage() or ""):find(lead.say "Talk to", 1, true)
  -- Planks and compost want wood, and compost berries too: the grove's pines and the pond's
  -- bushes give them.
  local wants_wood = not ready and (order.items[80] or order.items[51])
  if wants_wood then
    for _, thing in ipairs { "GroveTree3", "GroveTree4", "GroveTree6" } do work.clear(thing) end
  end
  if not ready and order.items[51] then
    for _, bush in ipairs { "Bush2", "Bush3", "Bush4" } do work.clear(bush) end
  end
  for id, count in pairs(ready and {} or order.items) do
    expect(RECIPES[id], "an order asks for an item that is not made by hand: " .. id)
    craft.make(RECIPES[id], (count + BATCH[RECIPES[id]] - 1) // BATCH[RECIPES[id]])
  end
  lead.settle(1)
  if scene() ~= "Millbrook" and order.person ~= "Oskar" then lead.take_road("RoadToMillbrook", "Millbrook") end
  local relation = people.relation(order.person)
  expect_equal(people.use(order.person), "NPCMenu")
  wait_until("NPCMenu/Order", 3)
  tap "NPCMenu/Order"
  wait(1)
  lead.settle(1)
  people.leave()
  expect(people.relation(order.person) > relation, "the order made no friends")
end

--- Talks and gifts with Vera, until her friendship is a level up, as her card shows it.
function chapters.befriend_vera()
  local function level()
    tap "SocialButton"
    wait_until("SocialMenu/Exit", 3)
    wait(0.5)
    local shown
    for _, card in ipairs(widgets()) do
      if card.name:match "^Card%d+$" and text(card.path .. "/Name") == lead.say("Vera", "Dialogue") then shown = text(card.path .. "/LevelName") end
    end
    return shown
  end
  local before = level()
  screenshot "social"
  tap "SocialMenu/Exit"
  wait(0.5)
  expect_equal(people.use "Vera", "NPCMenu")
  people.chat()
  people.give(lead.say("Berry tea", "Items"), "gifts")
  wait(1)
  lead.settle(1)
  if visible "NPCMenu/Leave" then people.leave() end
  local after = level()
  screenshot "social-level"
  tap "SocialMenu/Exit"
  expect(after ~= before, "Vera's friendship is still " .. tostring(before))
  -- That is friendship enough for the chapter's end.
  lead.follow(chapters.titles.neighbours)
  hand_in("Vera", "conversation-vera", true)
end

return chapters
