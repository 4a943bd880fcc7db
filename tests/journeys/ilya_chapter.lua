-- Ilya's chapter as it begins: Vera's friendship is handed in, Ilya calls about the river, walks off
-- up the road ahead of the player and opens its barrier, and waits in the Works' yard, where he
-- sends the player into the hall. Then the call and the talks once more, in Russian.
local lead = require "_story/_lead"
local people = require "_people"
local quest_log = require "_quest_log"

local NEIGHBOURS, CALL, UP_THE_ROAD = "Vera. Good neighbours", "Ilya. A call from upriver", "Ilya. Up the road"
local PIPES = "Ilya. The first pipes"

--- Millbrook by the post office, with Vera's friendship waiting to be handed in.
local function at_veras(language)
  quest_log.start({ location = "millbrook", at = { -7, 0, -2 }, turn = 160 },
    { ["Opening. Tools"] = { state = "Success", Track = false }, [NEIGHBOURS] = { state = "ReturnToNPC", Track = true } },
    { VeraRelation = 20 }, language)
end

--- Takes Ilya's call on the phone, and gives its lines.
local function answer_the_call(picture)
  wait_until("PhoneButton", 5)
  tap "PhoneButton"
  wait_until("DialogueMenu/Line", 5)
  screenshot(picture)
  local lines = people.converse()
  lead.collect()
  return lines
end

--- Up the road, through the open barrier, into the yard, and to Ilya.
local function up_to_the_yard()
  lead.take_road("RoadToTheWorks", "WorksYard")
  expect(visible "Ilya", "Ilya is not in the yard")
  expect_equal(people.use "Ilya", "NPCMenu")
end

at_veras()
expect_equal(people.use "Vera", "NPCMenu")
people.quest_talk()
lead.collect()
people.leave()
lead.expect_quest("A call from upriver", "ilya-call-box")
-- The barrier is gone, and Ilya sets off up the road ahead of the player.
expect(not visible "RoadBlock", "the barrier still stands")
local lines = answer_the_call "ilya-call"
expect(#lines >= 3, "Ilya says " .. #lines .. " lines on the phone")
expect_equal(quest_log.state(CALL), "Success")
lead.expect_quest("Up the road", "ilya-up-the-road")
-- Walking past the barrier's old place, the player no longer wonders why it is shut.
walk_to("RoadUpriver", 1)
wait(1)
expect(not visible "DialogueMenu/Line", "the player still finds the road closed")
screenshot "road-open"

up_to_the_yard()
screenshot "ilya-yard-menu"
lines = people.quest_talk "ilya-yard-talk"
expect(#lines >= 2, "Ilya says " .. #lines .. " lines in the yard")
lead.collect "ilya-yard-reward"
people.leave()
expect_equal(quest_log.state(UP_THE_ROAD), "Success")
expect_equal(quest_log.state(PIPES), "Active")
lead.expect_quest("The first pipes", "ilya-pipes-box")
-- He stays at home in the yard over a restart.
restart {}
require("_play").enter()
expect(visible "Ilya", "Ilya has left the yard after a restart")
expect_equal(people.record("Ilya").LocationID, 3)

-- The same, in Russian.
at_veras "ru"
expect_equal(people.use "Vera", "NPCMenu")
people.quest_talk()
lead.collect()
people.leave()
answer_the_call "ilya-call-ru"
up_to_the_yard()
people.quest_talk "ilya-yard-talk-ru"
lead.collect()
people.leave()
lead.expect_quest("Первые трубы", "ilya-pipes-box-ru")
