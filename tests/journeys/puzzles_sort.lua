-- The recycling machine in Millbrook's square: a sort by touch with undos, the last of them paid in
-- energy, and its goods collected; leaving mid-game and in the closing seconds; a restart in the middle;
-- and random taps that end sorted or left. Then its screens in Russian.
local play = require "_play"
local shell = require "_shell"
local sort = require "_puzzles/sort"

local STATION, BAG, PRICE = "STATIC_SCENE_130", 90, 2

play.start { location = "millbrook", at = { 23, 0, -4.5 }, turn = 180, items = { trash_bag = 5 }, bag = 20, energy = 60 }
sort.sort_and_collect(STATION, PRICE)
sort.leave_mid_game(BAG)
sort.leave_while_closing(STATION, BAG)
sort.restart_mid_game(STATION, BAG)
sort.random_taps(40)

-- The same screens in Russian, with rubbish found as a player finds it: in the bin bags by the machine.
local sketch = { location = "millbrook", at = { 23, 0, -4.5 }, turn = 180, items = { trash_sack = 1 } }
quit()
start { save = make_save(sketch), time_of_day = "13:00" }
shell.reach_menu()
shell.choose_language "ru"
play.enter()
require("_work").clear "BinBags1"
sort.pictures "ru"
