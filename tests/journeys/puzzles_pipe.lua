-- The pipe boards of the Works' hall, each by touch: see _puzzles/pipe.lua.
local play = require "_play"
local pipe = require "_puzzles/pipe"

math.randomseed(seed())
play.start { location = "works_hall" }

pipe.tutorial_left()
pipe.tutorial "en"
for _, board in ipairs(pipe.boards) do pipe.random_taps(board, 30, "en") end
pipe.restart_mid_board(pipe.boards[1])
pipe.leave_in_win_check(pipe.boards[1])
for _, board in ipairs(pipe.boards) do pipe.solve_board(board, "en") end
