-- Chapter 5 goes on, in the factory: past the guards that the hack has woken, room by room to the
-- main computer, the first goods and waste, a storage that overflows while the player is in the
-- yard, the robots that tip its waste, and the clean-up after them. Goes on from Ilya's talk of the
-- locked hall, in the yard. Then the last chapter: the yard cleared, the river clear, and the end.
local bag = require "_bag"
local films = require "_films"
local guards = require "_factory/guards"
local lead = require "_story/_lead"
local machines = require "_factory/machines"
local outside = require "_factory/outside"
local people = require "_people"
local play = require "_play"
local quest_log = require "_quest_log"
local rooms = require "_factory/rooms"
local work = require "_work"

local factory = {}

factory.titles = {
  guards = "Past the guards", fuse = "The fuse box", room_two = "The second room", control = "The control room",
  computer = "The main computer", goods = "Goods and waste", overflow = "An overflow", clear = "The river runs clear",
}

local MAIN_ROOM, MACHINE, TANK = "STATIC_SCENE_30", "STATIC_SCENE_40", "STATIC_SCENE_41"
local SLAG_SKIP = 2  -- The storage whose waste is the ground's, so that its overflow sends robots.
local ROBOTS = 3     -- The yard's `countRobots`.
local CHAPTER_FILMS = { "yard", "harvest", "home", "neighbours", "computer", "ending" }

--- The state of a quest in the log, by its name: 2 under way, 4 done.
local state = quest_log.live_state

--- Ilya's quest talk, read through, and its reward taken if one comes.
local function talk_to_ilya(picture)
  expect_equal(people.use "Ilya", "NPCMenu")
  people.quest_talk(picture)
  wait(0.5)
  if visible "RewardMenu/Collect" then lead.collect() end
  people.leave()
end

--- How many goods the machine holds, as its record says.
local function stock()
  local total = 0
  for _, stack in ipairs(play.saved_object(MACHINE).Inventory or {}) do
    if stack.id and stack.id >= 0 then total = total + stack.count end
  end
  return total
end

--- Waits at the machine until it has made something.
local function wait_for_goods()
  wait_until(function() return stock() > 0 end, 90)
end

--- The bag is nearly full by now: the player buys more room in it, for filters and drums of waste.
local function make_room()
  bag.open()
  tap "InventoryMenu/BuyCells"
  wait(1)
  screenshot "bag-with-room"
  bag.close()
end

--- The yard's zone as the save holds it, as the mean of its three ratios.
local function riverside()
  local saved = save()
  for _, location in ipairs(saved.locations.data) do
    if location.locationID == 3 then
      for _, zone in ipairs(location.zones or {}) do
        if zone.NameKey == "Riverside" then
          return (zone.GroundPollution + zone.WaterPollution + zone.AirPollution) / 3
        end
      end
    end
  end
end

--- Out through the hall's gate. The guard at the gate may see the player come out, and put them
--- down by the road.
local function leave_hall()
  lead.take_road("GateToYard", "WorksYard")
  wait(1)
  if visible "DialogueMenu" then people.converse() end
end

--- Caught once by the patrol and put down by the road, then in through the guards' blind spots.
function factory.past_the_guards()
  lead.expect_quest(factory.titles.guards, "box-guards")
  guards.get_caught "caught-by-the-patrol"
  lead.settle(1)
  expect_equal(lead.quest(), lead.say(factory.titles.guards))
  guards.sneak_past()
  lead.settle(1)
  lead.expect_quest(factory.titles.fuse, "box-fuse")
end

--- The fuse box mended, room 2's board, a restart that keeps both rooms open, and the control room
--- against its clock.
function factory.room_by_room(come_back)
  rooms.repair_fuse_box()
  lead.settle(1)
  lead.expect_quest(factory.titles.room_two)
  rooms.open_room_two()
  lead.settle(1)
  lead.expect_quest(factory.titles.control, "box-control")
  come_back()
  expect_equal(scene(), "WorksHall")
  rooms.solve_control_room()
  lead.settle(1)
  -- A filter already in the bag, as from an order's batch, has closed the main computer's quest.
  if state "Ilya. The main computer" ~= 4 then lead.expect_quest(factory.titles.computer) end
end

--- The computer switched on, the first goods collected, and more with the tank's waste, shown to
--- Ilya in the yard. A restart while the line runs keeps its cycle, its stock and its storages.
function factory.first_goods(come_back)
  rooms.switch_computer(true)
  screenshot "computer-on"
  make_room()
  wait_for_goods()
  machines.collect_goods()
  lead.settle(1)
  lead.expect_quest(factory.titles.goods)
  local cycle = play.saved_object(MACHINE).ProductCraft.startCraftRecipe
  local waste = #(play.saved_object(TANK).Inventory or {})
  come_back()
  expect_equal(scene(), "WorksHall")
  expect(play.saved_object(MAIN_ROOM).IsCompletely, "the main room is complete after a restart")
  local after = play.saved_object(MACHINE).ProductCraft.startCraftRecipe
  expect(after ~= "" and after >= cycle, "the line stopped over a restart")
  expect(#(play.saved_object(TANK).Inventory or {}) >= waste, "the tank lost its waste over a restart")
  wait_for_goods()
  machines.collect_goods()
  machines.empty_storage(1)
  leave_hall()
  talk_to_ilya "ilya-goods"
  lead.expect_quest(factory.titles.overflow, "box-overflow")
end

--- The slag skip overflows while the player waits in the yard: the yard grows dirtier, the robots
--- come and tip their piles, which a restart keeps (and no robot comes back with it), and clearing
--- them makes the yard cleaner again. Then Ilya hears of it.
function factory.an_overflow(come_back)
  -- The yard is as dirty as it can be, and an overflow there would reset the factory: first the
  -- rubbish by the road, well away from the guards, and the drums that leak into the river.
  for _, number in ipairs { 12, 1, 2, 4, 11, 5 } do work.clear("Rubbish" .. number) end
  lead.settle(2)
  local before = riverside()
  screenshot "yard-half-cleared"
  machines.fill_storage_until_overflow(SLAG_SKIP)
  outside.wait_for_robots(ROBOTS)
  screenshot "robots-tipped"
  lead.settle(1)
  local dirtier = riverside()
  expect(dirtier > before, "the overflow left the yard as clean as before")
  local piles = #outside.piles()
  expect(piles >= 1, "the robots tipped nothing")

  come_back()
  expect_equal(scene(), "WorksYard")
  wait(3)
  expect(not visible "TrashRobot1", "a robot came back after the restart")
  expect_equal(#outside.piles(), piles)

  outside.clean_piles()
  lead.settle(2)
  expect(riverside() < dirtier, "clearing the piles left the yard as dirty")
  screenshot "yard-cleared"
  talk_to_ilya()
  lead.expect_quest(factory.titles.clear)
end

--- The story's end. Up in the yard, Ilya lends the pass card that the guards let by, and the yard's
--- own rubbish is cleared to the last drum, by the facade too; Ilya sees the river clear, and the
--- ending plays, after which the game goes on. By then every chapter has closed with its film.
--- The player is signed in by now, so the guest's save tells nothing.
function factory.the_river_runs_clear()
  if scene() == "WillowHollow" then lead.take_road("RoadToMillbrook", "Millbrook") end
  if scene() == "Millbrook" then lead.take_road("RoadToTheWorks", "WorksYard") end
  if scene() == "WorksHall" then leave_hall() end
  expect_equal(scene(), "WorksYard")
  lead.follow(factory.titles.clear)
  talk_to_ilya "ilya-lends-pass"

  for number = 1, 12 do
    if visible("Rubbish" .. number) then work.clear("Rubbish" .. number) end
  end
  lead.settle(2)
  expect(not visible "Rubbish3" and not visible "Rubbish9", "rubbish is left in the yard")
  screenshot "river-clear"

  expect_equal(people.use "Ilya", "NPCMenu")
  people.quest_talk "ilya-river-clear"
  expect_equal(films.watch(1), "ending")
  lead.collect "ending-reward"
  people.leave()
  wait(1)
  expect(visible "Joystick", "the game does not go on after the ending")
  expect(lead.quest() ~= lead.say(factory.titles.clear), "the last quest is still followed")
  -- Each film once, in the story's order, since the story began.
  expect_equal(table.concat(films.seen, " "), table.concat(CHAPTER_FILMS, " "))
  films.seen = {}
  screenshot "after-the-ending"
end

return factory
