-- A first visit to Willow Hollow: clearing, gathering and storing, and all of it kept ten minutes later.
local bunker = require "_bunker"
local play = require "_play"
local cells = require "_gather/cells"
local lead = require "_story/_lead"
local land = require "_gather/land"
local storage = require "_gather/storage"

bunker.wake_up()
storage.in_bunker()
bunker.leave()
-- The first steps up from the time machine, where the player stops to look.
walk_to "ArrivalWalk"
lead.settle()

land.in_hollow()
cells.in_hollow()
storage.in_hollow()

play.resume { after = 600 }
storage.after_restart()
land.after_restart()
