-- Every puzzle of the game by touch. In the Works' hall: the pipe lesson and a board of each size,
-- solved, left, left in the second before a solve counts and taken up after a restart, and random
-- taps on each; the virus terminals, a game won, lost and tried again, left and cut short, the
-- camera terminal and games of random taps. At Millbrook's recycling machine: a sort with undos and
-- its goods collected, games left mid-way and in their closing seconds, restarts and random taps.
-- Then the screens of all three in Russian.
local play = require "_play"
local shell = require "_shell"
local pipe = require "_puzzles/pipe"
local sort = require "_puzzles/sort"
local virus = require "_puzzles/virus"

math.randomseed(seed())

-- The pipes, and a virus game won on a device that has not seen one. The fuse box is mended, and
-- room 2's board opens the control room, whose board comes last.
play.start { location = "works_hall", objects = { virus.open_rooms[1] } }
pipe.tutorial_left()
pipe.tutorial_left_in_finish { "Piece1", "Piece2", "Piece3", "Piece4", "Piece5" }
pipe.tutorial "en"
for index = 1, 2 do pipe.random_taps(pipe.boards[index], 30, "en") end
pipe.restart_mid_board(pipe.boards[1])
pipe.leave_in_win_check(pipe.boards[1])
for index = 1, 2 do pipe.solve_board(pipe.boards[index], "en") end
pipe.random_taps(pipe.boards[3], 30, "en")
pipe.solve_board(pipe.boards[3], "en")
for index = 4, 5 do pipe.solve_board(pipe.boards[index], "en") end
virus.won_game()

-- The virus terminals again, on a save where none is hacked.
virus.start(virus.terminals.game)
virus.lost_game()
virus.left_games()
virus.camera_view()
virus.random_games { 1, 2, 3 }

-- The recycling machine in Millbrook's square.
local STATION, BAG, PRICE = "STATIC_SCENE_130", 90, 2
play.start { location = "millbrook", at = { 23, 0, -4.5 }, turn = 180, items = { trash_bag = 6 }, bag = 20, energy = 60 }
sort.sort_and_collect(STATION, BAG, PRICE)
sort.leave_mid_game(BAG)
sort.leave_while_closing_and_move(STATION, BAG)
sort.leave_while_closing(STATION, BAG)
sort.restart_mid_game(STATION, BAG)
sort.random_taps(40)

-- In Russian: the hall's boards and terminals as they are in play.
virus.start(virus.terminals.game, "ru")
pipe.look_at_all "ru"
virus.board_pictures "ru"
virus.camera_view "ru"

-- And the machine, with rubbish found as a player finds it: in the bin bags by the machine.
quit()
start {
  save = make_save { location = "millbrook", at = { 23, 0, -4.5 }, turn = 180, items = { trash_sack = 1 } },
  time_of_day = "13:00",
}
shell.reach_menu()
shell.choose_language "ru"
play.enter()
require("_work").clear "BinBags1"
sort.pictures "ru"
