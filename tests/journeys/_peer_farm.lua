-- Leaves the built-up farm in the data folder, for scripts/compare-peer to play in real time.
local farm = require "_built_farm"

start { save = make_save { at = { -4.6, 0, -17 }, turn = 355, pollution = 0, objects = farm } }
wait(1)
quit()
