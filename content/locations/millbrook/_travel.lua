-- The town's travel point, and the mine in its quarry.
local places = require "_places"

local point, mine = places.travel_point, places.mine

return {
  location.object("STATIC_SCENE_50",
    use "templates/objects/travel_point" { position = { point.at[1], 0, point.at[2] }, rotation = { 0, point.turn, 0 } }),
  location.object("STATIC_SCENE_51",
    use "templates/objects/mining/mine" { position = { mine.at[1], 0, mine.at[2] }, rotation = { 0, mine.turn + 180, 0 } }),
}
