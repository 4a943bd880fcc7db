-- What the story needs in the hollow: the few steps past the time machine where the player first
-- takes the place in, Oskar's doorstep, an air cleaner that somebody began and left, and the bench
-- and lamp that stand by the path once the yard is clean.

local land = require "_land"
local places = require "_places"
local things = require "_things"

local round, square = things.round, things.square
--- Places things relative to a node that already stands on the ground.
local beside = scenery.on(function() return 0 end)

local arrival = location.object("TRIGGER_2", node "ArrivalWalk" { position = land.position(places.arrival_walk.at),
  ConversationTrigger { title = "HollowArrival" },
  ConversationEvents {},
  InteractiveTrigger { objectKey = "TRIGGER", randiusView = 2.5, generateNavMeshObstacle = false },
})

-- Oskar's doorstep, below the windmill: where the ride up from the yard ends.
local doorstep = location.object("TRIGGER_3", node "OskarsDoorstep" { position = land.position(places.oskars_doorstep.at),
  ConversationTrigger { title = "OskarDoorstep" },
  ConversationEvents {},
  InteractiveTrigger { objectKey = "TRIGGER", randiusView = 2.5, generateNavMeshObstacle = false },
})

local site = places.air_cleaner_site
-- Its number stands well above those of the player's own buildings, which count on from the
-- highest, and of the farms that tests prepare.
local abandoned_site = location.object("BUILD_PLAYER_90",
  use "templates/objects/sites/AirCleaner" { name = "OldAirCleanerSite", position = { site.at[1], 0, site.at[2] },
    rotation = { 0, site.turn, 0 } })

local welcome = places.welcome
local welcome_spot = { position = land.position(welcome.at), rotation = { 0, welcome.turn, 0 } }

--- Hidden until the yard has been cleared; then it stays, at every later visit too.
local bench_by_the_path = node "YardWelcome" {
  QuestLogicObject { questData = "quests/opening/yard",
    logics = { { State = "Success", OnChangeState = { call("YardWelcome/Resting", "SetActive", true) } } } },
  node "Resting" (welcome_spot) { active = false,
    beside.place { square("models/props/bench", 1.5, 0.6), at = { 0, 0 } },
    beside.place { round("models/props/lantern", 0.2), at = { 1.3, 0.2 }, turn = 30 },
    beside.place { "models/plants/rose_bush", at = { -1.35, 0.3 }, turn = 80, scale = 0.8 },
    beside.place { "models/plants/rose_bush", at = { 1.45, -0.6 }, turn = 10, scale = 0.7 },
  },
}

return { arrival, doorstep, abandoned_site, bench_by_the_path }
