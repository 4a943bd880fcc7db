-- The virus terminals of the Works' hall, by touch.
local virus = require "_puzzles/virus"

virus.won_game()
virus.lost_game()
virus.left_games()
virus.camera_view()
virus.random_games { 1, 2, 3 }
virus.board_pictures "ru"
virus.camera_view "ru"
