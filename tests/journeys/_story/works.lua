-- Chapter 5, Ilya's: his call about the river, the road up to the Works, and the first puzzles of the
-- hall and the yard. Goes on from Vera's hand-in in Millbrook.
local lead = require "_story/_lead"
local people = require "_people"
local pipe = require "_puzzles/pipe"
local play = require "_play"

local works = {}

works.titles = {
  call = "A call from upriver", up = "Up the road", pipes = "The first pipes", sort = "Sorting the rubbish",
  virus = "The sick terminal", locked = "Locked doors",
}

--- Ilya's call, which Vera's hand-in starts, on the phone.
function works.answer_ilyas_call()
  lead.expect_quest(works.titles.call, "box-ilya-call")
  wait_until("PhoneButton", 5)
  tap "PhoneButton"
  wait_until("DialogueMenu/Line", 5)
  screenshot "call-ilya"
  people.converse()
  lead.collect()
  lead.expect_quest(works.titles.up)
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

--- The hall's lesson board, begun, taken up again after a restart as it was laid, and done.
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
end

return works
