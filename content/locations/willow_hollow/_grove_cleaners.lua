-- What the grove gets once Oskar's sails turn: the soil cleaner that he stakes out by the old
-- quarry and the air cleaner that Pixel pegs out in the glade, which the player supplies and
-- raises, and an eco beacon under the birches by the path, dark until the player switches it on.
-- They clean the grove alone. The sites are staked out only once the sails turn.

local land = require "_land"
local places = require "_places"

local site, air_site, beacon = places.grove_cleaner, places.grove_air_cleaner, places.grove_beacon

-- Their numbers stand below the old air cleaner's, which the player's own buildings count on from.
local cleaner_site = location.object("BUILD_PLAYER_89",
  use "templates/objects/sites/SoilCleaner" { name = "GroveSoilCleanerSite", position = land.position(site.at),
    rotation = { 0, site.turn, 0 } })

local air_cleaner_site = location.object("BUILD_PLAYER_88",
  use "templates/objects/sites/AirCleaner" { name = "GroveAirCleanerSite", position = land.position(air_site.at),
    rotation = { 0, air_site.turn, 0 } })

local grove_beacon = location.object("STATIC_SCENE_22",
  use "templates/objects/gather/mini_cleaner" { name = "GroveBeacon", position = land.position(beacon.at),
    rotation = { 0, beacon.turn, 0 }, MiniClearObject { zone = ref "Grove" } })

--- Hidden until Oskar's sails turn, when he and Pixel have the grove in mind; then it stays, and so
--- does what is built on it. It stands before they ask, since its errand takes a site that is not
--- there for one that is built.
local function staked(name, site_node)
  return node(name) {
    QuestLogicObject { questData = "quests/errands_upriver_third/sails_turn",
      logics = { { State = "Success", OnChangeState = { call(name .. "/Staked", "SetActive", true) } } } },
    node "Staked" { active = false, site_node },
  }
end

return { staked("GroveCleanerStakes", cleaner_site), staked("GroveAirCleanerStakes", air_cleaner_site), grove_beacon }
