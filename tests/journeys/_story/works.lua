-- Chapter 5, Ilya's: his call about the river, the road up to the Works, and the first puzzles of the
-- hall and the yard. Goes on from Vera's hand-in in Millbrook.
local craft = require "_craft"
local lead = require "_story/_lead"
local people = require "_people"
local pipe = require "_puzzles/pipe"
local play = require "_play"
local sort = require "_puzzles/sort"
local virus = require "_puzzles/virus"
local work = require "_work"

local works = {}

local YARD_MACHINE, RUBBISH_BAG, UNDO_PRICE, CARROT = "STATIC_SCENE_10", 90, 2, 30

works.titles = {
  call = "A call from upriver", up = "Up the road", pipes = "The first pipes", sort = "Sorting the rubbish",
  virus = "The sick terminal", locked = "Locked doors",
}

--- Ilya's call, which Vera's hand-in starts, on the phone. Then, before the road, the carrots go to
--- the stall, for the bag has room for little else.
function works.answer_ilyas_call()
  lead.expect_quest(works.titles.call, "box-ilya-call")
  wait_until("PhoneButton", 5)
  tap "PhoneButton"
  wait_until("DialogueMenu/Line", 5)
  screenshot "call-ilya"
  people.converse()
  lead.collect()
  lead.expect_quest(works.titles.up)
  -- Eleven, or as many as the harvests have left.
  local carrots = math.min(play.held(CARROT), 11)
  craft.open "Trader"
  if carrots > 0 then craft.trade("buys_carrot", carrots) end
  craft.close()
end

--- Past the barrier's old place, up the road, and to Ilya in the yard, who sends the player in.
function works.up_the_road()
  lead.take_road("RoadToTheWorks", "WorksYard")
  screenshot "works-yard"
  expect_equal(people.use "Ilya", "NPCMenu")
  people.quest_talk "conversation-ilya"
  lead.collect()
  people.leave()
  lead.expect_quest(works.titles.pipes, "box-pipes")
end

--- The hall's lesson board, begun, taken up again after a restart as it was laid, and done; then the
--- first room's board.
function works.first_pipes(come_back)
  lead.take_road("HallGate", "WorksHall")
  screenshot "works-hall"
  pipe.use "pipe_tutorial"
  while visible "TutorialMenu/Ok" do
    tap "TutorialMenu/Ok"
    wait(0.6)
  end
  tap "PipeTutorial/Piece1"
  wait(0.5)
  come_back()
  expect_equal(scene(), "WorksHall")
  expect(not play.saved_object("STATIC_SCENE_10").IsFinished, "a lesson begun counts as done after a restart")
  pipe.tutorial "story"
  lead.settle(1)
  lead.expect_quest(works.titles.sort, "box-sort")
  -- The first room's board, as it was made, over a restart in the middle of it; then solved.
  pipe.restart_mid_board(pipe.boards[1])
  pipe.solve_board(pipe.boards[1], "story")
end

--- The yard's recycling machine, with the two bin bags beside it: a game cut short by a restart,
--- whose rubbish is still in the bag; the same bag sorted with undos, the last paid in energy, and its
--- goods collected; then the other, left in its closing seconds, whose job waits at the machine over
--- a restart. The bag has room for one at a time.
function works.sort_the_rubbish(come_back)
  lead.take_road("GateToYard", "WorksYard")
  work.clear "BinBags1"
  wait_until(function() return sort.count(RUBBISH_BAG) == 1 end, 5)
  sort.open()
  sort.choose(1)
  come_back()
  expect_equal(sort.count(RUBBISH_BAG), 1)

  sort.sort_and_collect(YARD_MACHINE, RUBBISH_BAG, UNDO_PRICE)
  lead.settle(1)
  lead.expect_quest(works.titles.virus, "box-virus")

  work.clear "BinBags2"
  wait_until(function() return sort.count(RUBBISH_BAG) == 1 end, 5)
  sort.leave_while_closing(YARD_MACHINE, RUBBISH_BAG)
  local waiting = sort.saved(YARD_MACHINE)
  come_back()
  expect_equal(sort.saved(YARD_MACHINE).Sort.startSortRecipe, waiting.Sort.startSortRecipe)
  sort.use()
  wait(1.5)
  expect_equal(#(sort.saved(YARD_MACHINE).Inventory or {}), 0)
end

--- The sick terminal in the hall's first room: a few turns, a restart, and a game afresh, won. Then
--- Ilya hears that the rest of the hall is locked.
function works.hack_the_terminal(come_back)
  local terminal = virus.terminals.game
  lead.take_road("HallGate", "WorksHall")
  virus.use(terminal)
  virus.hack(terminal)
  virus.read_tutorials(terminal)
  for _ = 1, 3 do
    if not virus.outcome(terminal) then virus.best_turn(terminal) end
  end
  screenshot "virus-story"
  come_back()
  expect_equal(scene(), "WorksHall")
  virus.use(terminal)
  virus.hack(terminal)
  expect(virus.is_fresh(terminal), "after a restart, the game begins afresh")
  if virus.play_out(terminal, virus.best_turn) ~= "won" then
    tap(terminal.name .. "Screen/Lost/Again")
    wait(0.3)
    virus.win(terminal)
  end
  screenshot "virus-won"
  tap(terminal.name .. "Screen/Won/Done")
  lead.collect "virus-reward"
  wait_until "ActionButton"
  lead.settle(1)
  expect(play.saved_object(terminal.id).IsFinished, "the terminal is saved as hacked")
  lead.expect_quest(works.titles.locked, "box-locked")

  lead.take_road("GateToYard", "WorksYard")
  expect_equal(people.use "Ilya", "NPCMenu")
  people.quest_talk "conversation-ilya-locked"
  lead.collect()
  people.leave()
end

return works
