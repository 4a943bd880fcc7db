-- The third errands of Oskar, Ilya and Pixel, as the road meets them in the last chapter, once
-- Ilya's answer has reached Oskar and the road is back in the Works' yard: the river's last pipes
-- on a new board of the hall, with Ilya's pass card; the copper of the old pipes, which goes down
-- to Oskar's windmill; his bread and his news, back up to Ilya; and the furnace's steam pipes on the
-- other new board. Then the river. Each is followed in the quest box while it is done, and the
-- chapter's own quest is followed again after it.
--
-- The player is signed in by now, so the guest's save tells nothing: the quest log tells how the
-- errands stand, and the account's save on the server how a board was laid.
local bag = require "_bag"
local lead = require "_story/_lead"
local people = require "_people"
local pipe = require "_puzzles/pipe"
local quest_log = require "_quest_log"

local third = {}

third.titles = {
  river_pipes = "Round the old outfall", copper = "Copper from the old pipes", furnace_pipes = "Steam pipes for the furnace",
  sails = "Copper for the sails", sails_turn = "The sails turn", bread = "Bread for the night shift",
}

local RIVER_PIPES, COPPER = "Ilya. Round the old outfall", "Ilya. Copper from the old pipes"
local FURNACE_PIPES = "Ilya. Steam pipes for the furnace"
local SAILS, SAILS_TURN = "Oskar. Copper for the sails", "Oskar. The sails turn"
local BREAD = "Pixel. Bread for the night shift"
local ACTIVE, DONE, WAITING = 2, 4, 64

local HALL = 4 -- The hall's location id.
local BOARDS = {
  river = { name = "PipeRiver", place = "pipe_river", id = "STATIC_SCENE_14", ends = 3 },
  furnace = { name = "PipeFurnace", place = "pipe_furnace", id = "STATIC_SCENE_15", ends = 2 },
}

--- The quest log's state of one of these, by its name there: 2 under way, 4 done, 64 to hand in.
local state = quest_log.live_state
local expect_state = quest_log.expect_live_state

local talk = people.errand_talk

--- Talks to the person until the errand is in that state: what else they have waiting, they take
--- in first, and any reward that comes up is taken.
local function talk_until(name, picture, errand, wanted)
  for _ = 1, 3 do
    if state(errand) == wanted then break end
    expect_equal(people.use(name), "NPCMenu")
    local lines = people.quest_talk(picture)
    expect(#lines >= 1, name .. " says nothing")
    wait(0.5)
    while visible "RewardMenu/Collect" do lead.collect() end
    people.leave()
  end
  expect_state(errand, wanted)
end

--- The board's record in the account's save, once the hall has made it and sent it.
local function board_record(id)
  local record
  local function find()
    local saved = server.state()
    for _, location in ipairs(saved and saved.locations.data or {}) do
      if location.locationID == HALL then
        for _, object in ipairs(location.objects or {}) do
          if object.GlobalID == id and object.Pipe and #object.Pipe > 0 then record = object end
        end
      end
    end
    return record ~= nil
  end
  for _ = 1, 6 do
    if find() then break end
    wait(2)
  end
  expect(record, id .. " has a board in the account's save")
  return record
end

--- Solves one of the new boards by touch, from the board as the account's save holds it, with a
--- picture of it laid before a turn and of it solved.
local function solve(board_info, picture)
  pipe.use(board_info.place)
  wait(1)
  local record = board_record(board_info.id)
  local board = { cells = {}, ends = {}, record = record }
  for _, piece in ipairs(record.Pipe) do
    local x, y = piece.position.x, piece.position.y
    board.cells[x .. "," .. y] = { kind = piece.type, angle = piece.rotationZ % 360, x = x, y = y }
    if piece.type == 3 then board.start = { x, y } end
    if piece.type == 4 then board.ends[#board.ends + 1] = { x, y } end
  end
  expect_equal(#board.ends, board_info.ends)
  screenshot(picture)
  pipe.turn_to(board, board_info.name, pipe.solve(board))
  screenshot(picture .. "-solved")
  wait_until("Joystick", 4)
  lead.settle(1.5)
end

--- Into the hall with Ilya's pass card, which the guards let by, and out again: the guard at the
--- gate may still have a word.
local function into_hall() lead.take_road("HallGate", "WorksHall") end

local function out_of_hall()
  lead.take_road("GateToYard", "WorksYard")
  wait(1)
  if visible "DialogueMenu" then people.converse() end
end

--- The last chapter, in the Works' yard once Oskar has had Ilya's answer; it ends in the yard.
function third.errands(chapter_title)
  lead.go "WorksYard"
  expect_equal(state "Ilya. An answer for Oskar", DONE)

  -- Ilya's: the river's board, with his pass card.
  talk_until("Ilya", "conversation-ilya-river-pipes", RIVER_PIPES, ACTIVE)
  lead.follow_errand(third.titles.river_pipes, "box-river-pipes")
  into_hall()
  solve(BOARDS.river, "board-river-pipes")
  expect_state(RIVER_PIPES, DONE)

  -- Then a word with him, and the copper, for which the bag has room.
  expect_state(COPPER, WAITING)
  lead.follow_errand(third.titles.copper, "box-copper")
  out_of_hall()
  bag.make_room(2)
  talk("Ilya", "conversation-ilya-copper", true)
  expect_state(COPPER, DONE)

  -- Oskar's sails: he asks for copper that the bag holds already, and takes it in the next talk,
  -- where Pixel thinks of the night shift.
  lead.go "WillowHollow"
  talk_until("Oskar", "conversation-oskar-sails", SAILS, WAITING)
  lead.follow_errand(third.titles.sails, "box-sails")
  local lines = talk("Oskar", "conversation-oskar-sails-done", true, "conversation-pixel-bread")
  expect(#lines >= 3, "Oskar and Pixel say " .. #lines .. " lines at the copper")
  expect_state(SAILS, DONE)
  -- His loaves are in the bag, and his news is only a word: both wait for Ilya at once.
  expect_state(BREAD, WAITING)
  expect_state(SAILS_TURN, WAITING)

  lead.go "WorksYard"
  lead.follow_errand(third.titles.bread, "box-bread")
  talk("Ilya", "conversation-ilya-bread", true)
  expect_state(BREAD, DONE)
  lead.follow_errand(third.titles.sails_turn, "box-sails-turn")
  talk("Ilya", "conversation-ilya-sails-turn", true)
  expect_state(SAILS_TURN, DONE)

  -- The furnace's board, the hardest of the hall.
  expect_state(FURNACE_PIPES, ACTIVE)
  lead.follow_errand(third.titles.furnace_pipes, "box-furnace-pipes")
  into_hall()
  solve(BOARDS.furnace, "board-furnace-pipes")
  expect_state(FURNACE_PIPES, DONE)
  out_of_hall()
  lead.follow(chapter_title)
end

return third
