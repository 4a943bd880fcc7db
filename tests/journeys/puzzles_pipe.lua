-- The pipe boards of the Works' hall, each by touch: see _puzzles/pipe.lua.
local play = require "_play"
local online = require "_online"
local pipe = require "_puzzles/pipe"

math.randomseed(seed())
play.start { location = "works_hall" }

pipe.tutorial_left()
pipe.tutorial_left_in_finish { "Piece1", "Piece2", "Piece3", "Piece4", "Piece5" }
pipe.tutorial "en"
for _, board in ipairs(pipe.boards) do pipe.random_taps(board, 30, "en") end
pipe.restart_mid_board(pipe.boards[1])
pipe.leave_in_win_check(pipe.boards[1])
for _, board in ipairs(pipe.boards) do pipe.solve_board(board, "en") end

-- The same boards in Russian.
play.start { location = "works_hall" }
online.choose_language "ru"
pipe.look_at_all "ru"
