-- What the grove gets for Oskar's and Pixel's errands: the soil cleaner that Oskar stakes out by
-- the old quarry, which the player supplies and raises, and an eco beacon under the birches by the
-- path, dark until the player switches it on. Both clean the grove alone.

local land = require "_land"
local places = require "_places"

local site, beacon = places.grove_cleaner, places.grove_beacon

-- Its number stands below the old air cleaner's, which the player's own buildings count on from.
local cleaner_site = location.object("BUILD_PLAYER_89",
  use "templates/objects/sites/SoilCleaner" { name = "GroveSoilCleanerSite", position = land.position(site.at),
    rotation = { 0, site.turn, 0 } })

local grove_beacon = location.object("STATIC_SCENE_22",
  use "templates/objects/gather/mini_cleaner" { name = "GroveBeacon", position = land.position(beacon.at),
    rotation = { 0, beacon.turn, 0 }, MiniClearObject { zone = ref "Grove" } })

return { cleaner_site, grove_beacon }
