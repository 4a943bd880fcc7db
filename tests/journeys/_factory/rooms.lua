-- The hall's rooms, from prepared saves: the fuse box mended for its parts, the doors that open for
-- the player and stay shut while locked, the rooms opening in turn and still open after a restart,
-- the control room's count-down running out and resetting its set, the main room completed, and the
-- main computer switched on and off, also in the middle of a cycle.
--
-- The steps that the story takes, from anywhere in the hall:
--   repair_fuse_box()      the player holds its parts; ends in front of the fuse box
--   open_room_two()        after the fuse box; solves room 2's board, and ends at it
--   solve_control_room()   after room 2; solves the large board and the control terminal in time
--   switch_computer(on)    after the control room; ends in front of the computer
local films = require "_films"
local play = require "_play"
local pipe = require "_puzzles/pipe"
local virus = require "_puzzles/virus"
local shell = require "_shell"

local M = {}

local places = require("_content").places "works_hall"

local SCRAP, PLANK = 63, 80
local FUSE_COST = { scrap = 3, plank = 2 }
local CONTROL = { name = "VirusControl", place = "virus_control", id = "STATIC_SCENE_23" }
local MAIN_ROOM, COMPUTER, FUSE_BOX = "STATIC_SCENE_30", "STATIC_SCENE_31", "STATIC_SCENE_32"
local MACHINE = "STATIC_SCENE_40"

local function front_of(place, distance)
  local turn = math.rad(place.turn)
  return { place.at[1] + distance * math.sin(turn), 0, place.at[2] + distance * math.cos(turn) }
end

--- Whether a door's leaves stand apart: each slides 1.3 from its place beside the middle.
local function is_open(index)
  local door = places.doors[index]
  return math.abs(position("Door" .. index .. "/LeftLeaf").z - door.at[2]) > 1.5
end

--- On the main hall's side of a door, a step from it, or `reach` from its middle.
local function before_door(index, reach)
  local door = places.doors[index]
  local side = door.at[1] < 0 and 1 or -1
  return { door.at[1] + side * (reach or 2.4), 0, door.at[2] }
end

-- The helper steps

function M.repair_fuse_box()
  walk_to(front_of(places.fuse_box, 1.1), 0.3)
  wait_until "ActionButton"
  tap "ActionButton"
  wait_until("FactoryObjectMenu/Use", 5)
  wait(0.5)
  tap "FactoryObjectMenu/Use"
  wait_until("Joystick", 5)
  wait(1.5)  -- The save is written a second later.
  expect(play.saved_object(FUSE_BOX).IsFinished, "the fuse box is saved as mended")
end

function M.open_room_two()
  pipe.solve_board(pipe.boards[2])
end

--- The plain terminal's hack: it succeeds after a moment.
local function hack_plain(terminal)
  virus.use(terminal)
  -- A station of an incomplete main room is reset as the hall loads, and says so once.
  if visible(terminal.name .. "Screen/Lost/Again") then tap(terminal.name .. "Screen/Lost/Again") end
  tap(terminal.name .. "Screen/Main/Hack")
  wait_until(terminal.name .. "Screen/Won/Done", 8)
  tap(terminal.name .. "Screen/Won/Done")
  -- A quest that the hack closes brings its reward first. The one after the control room's, the
  -- main computer's, closes at once if the bag holds a filter already, and its film plays then.
  local function back() return visible "Joystick" or visible "RewardMenu/Collect" or films.playing() ~= nil end
  for _ = 1, 4 do
    wait_until(back, 5)
    if visible "RewardMenu/Collect" then
      tap "RewardMenu/Collect"
      wait(0.5)
    elseif not films.watch() then
      break
    end
  end
  wait_until("Joystick", 5)
  expect(visible "Joystick", "the controls are not back after the hack")
end

function M.solve_control_room()
  pipe.solve_board(pipe.boards[3])
  hack_plain(CONTROL)
  wait(1)
  expect(play.saved_object(MAIN_ROOM).IsCompletely, "the main room is complete")
end

function M.switch_computer(on)
  walk_to(front_of(places.computer, 1.4), 0.3)
  wait(1.2)  -- Past the computer's rest from an earlier switch.
  if play.saved_object(COMPUTER).IsStart ~= on then
    wait_until "ActionButton"
    tap "ActionButton"
    wait(1.5)
  end
  expect_equal(play.saved_object(COMPUTER).IsStart, on)
end

-- The journey's part

--- Player in the main hall with the fuse box's parts, and room 1 open.
local function fuse_box_and_doors()
  play.start { location = "works_hall", at = before_door(1, 4), turn = 270, items = { scrap = 4, plank = 2 } }
  expect(not is_open(1), "a door is shut with nobody at it")
  walk_to(before_door(1, 1.2), 0.3)
  wait(1.2)
  expect(is_open(1), "room 1's door opens for the player")
  screenshot "rooms-door-open"
  walk_to(before_door(1, 5), 0.3)
  wait(1.2)
  expect(not is_open(1), "and shuts behind them")

  -- Room 2 is locked: its door stays shut, and the player cannot get through.
  local walked = pcall(walk_to, { -14, 0, 21 }, 0.3)
  expect(not walked and position("Player").x > -10, "a locked door keeps the player out")
  expect(not is_open(2), "a locked door stays shut")
  walk_to({ -4, 0, 19 }, 0.3)
  wait(0.5)
  screenshot "rooms-hall-doors"

  walk_to(front_of(places.fuse_box, 1.1), 0.3)
  wait_until "ActionButton"
  tap "ActionButton"
  wait_until("FactoryObjectMenu/Use", 5)
  wait(0.5)
  expect_equal(text "FactoryObjectMenu/Cost2/CountText", "4/3")
  screenshot "rooms-fuse-box-menu-en"
  tap "FactoryObjectMenu/Use"
  wait_until("Joystick", 5)
  wait(1.5)  -- The save is written a second later.
  expect(play.saved_object(FUSE_BOX).IsFinished, "the fuse box is saved as mended")
  expect_equal(play.held(SCRAP), 1)
  expect_equal(play.held(PLANK), 0)

  walk_to(before_door(2, 1.2), 0.3)
  wait(1.2)
  expect(is_open(2), "room 2's door opens once the fuse box is mended")
end

--- Short of parts, the Russian menu only sends the player to find them.
local function fuse_box_menu_in_russian()
  quit()
  start { save = make_save { location = "works_hall", at = front_of(places.fuse_box, 1.1), turn = 270, items = { scrap = 1 } },
    time_of_day = "13:00" }
  shell.reach_menu()
  shell.choose_language "ru"
  play.enter()
  wait_until "ActionButton"
  tap "ActionButton"
  wait_until("FactoryObjectMenu/Find", 5)
  wait(0.5)
  expect(not visible "FactoryObjectMenu/Use", "short of parts, there is no repair")
  screenshot "rooms-fuse-box-menu-ru"
  tap "FactoryObjectMenu/Exit"
  wait_until("Joystick", 5)
  -- The language stays chosen from one start to the next.
  quit()
  start { save = make_save { location = "works_hall" }, time_of_day = "13:00" }
  shell.reach_menu()
  shell.choose_language "en"
end

--- Rooms open in turn, and stay open after a restart; the count-down resets its set.
local function rooms_in_turn()
  play.start { location = "works_hall", at = front_of(places.fuse_box, 1.1), turn = 270, items = FUSE_COST }
  M.repair_fuse_box()
  walk_to(before_door(3, 1.2), 0.3)
  wait(1.2)
  expect(not is_open(3), "the control room stays locked until room 2's board is solved")
  M.open_room_two()

  play.resume { after = 60 }
  walk_to(before_door(2, 1.2), 0.3)
  wait(1.2)
  expect(is_open(2), "room 2 is still open after a restart")
  walk_to(before_door(3, 1.2), 0.3)
  wait(1.2)
  expect(is_open(3), "and so is the control room")

  -- The count-down starts with the large board, and when it runs out the set begins again.
  expect_equal(text "PuzzleTimer/Face/Text", "07:00")
  hack_plain(CONTROL)
  wait(2)
  expect(play.saved_object(CONTROL.id).IsFinished, "the terminal is hacked")
  local shown = text "PuzzleTimer/Face/Text"
  expect(shown ~= "07:00" and shown:match "^0[67]:%d%d$", "the count-down runs: " .. shown)
  walk_to({ 15.5, 0, 12.5 }, 0.4)
  play.look_along(80)
  wait(0.5)
  screenshot "rooms-control-room"
  wait(421)
  expect_equal(text "PuzzleTimer/Face/Text", "00:00")
  expect(not play.saved_object(CONTROL.id).IsFinished, "running out resets the whole set")
  expect(not play.saved_object(MAIN_ROOM).IsCompletely, "and the room is not complete")

  M.solve_control_room()
  M.switch_computer(true)
  screenshot "rooms-computer-on"
end

--- The computer: twice within a second does nothing, and it can be switched off in mid-cycle.
local function the_computer()
  play.start { location = "works_hall", at = front_of(places.computer, 1.4), turn = places.computer.turn + 180,
    objects = {
      { GlobalID = "STATIC_SCENE_13", ObjectID = -1, TypeObject = 9, IsFinished = true },
      { GlobalID = CONTROL.id, ObjectID = -1, TypeObject = 9, IsFinished = true },
      { GlobalID = MAIN_ROOM, ObjectID = -1, TypeObject = 10, IsCompletely = true },
    } }
  wait_until "ActionButton"
  tap "ActionButton"
  wait(0.3)
  tap "ActionButton"
  wait(1.5)
  expect(play.saved_object(COMPUTER).IsStart, "on, and the second tap within a second did nothing")

  -- Some way into a cycle, off: the machine drops its cycle, and makes nothing while the computer
  -- is off, also over a restart.
  wait(20)
  expect(play.saved_object(MACHINE).ProductCraft.startCraftRecipe ~= "", "the line runs while the computer is on")
  M.switch_computer(false)
  wait(1.5)
  expect_equal(play.saved_object(MACHINE).ProductCraft.startCraftRecipe, "")
  play.resume { after = 120 }
  expect(not play.saved_object(COMPUTER).IsStart, "off after a restart as well")
  expect_equal(play.saved_object(MACHINE).ProductCraft.startCraftRecipe, "")
  expect_equal(#(play.saved_object(MACHINE).Inventory or {}), 0)
  M.switch_computer(true)
  wait(1.5)
  expect(play.saved_object(MACHINE).ProductCraft.startCraftRecipe ~= "", "the line runs again")
end

function M.play()
  fuse_box_and_doors()
  fuse_box_menu_in_russian()
  rooms_in_turn()
  the_computer()
end

return M
