-- The robots that carry the hall's overflow out into the yard. They come out by the loading yard,
-- roll to a free drop point, tip a pile of rubbish there and roll back in. A pile that is cleared
-- frees its point again.

local land = require "_land"
local places = require "_places"

local points, drops = {}, {}
for i, spot in ipairs(places.robot_drops) do
  points[i] = node("Drop" .. i) { position = land.position(spot) }
  drops[i] = ref("Points/Drop" .. i)
end

local door = places.robot_door
local WALL = 0.78 -- From the spot before the hatch to the face of the hall's wall.

return node "TrashRobots" {
  TrashRobots {
    -- What they tip: the yard's own kinds of rubbish, which can all be picked up by hand.
    items = { "objects/rubbish/bags", "objects/rubbish/litter", "objects/rubbish/tyres" },
    points = drops,
    startSpawn = ref "TrashRobotsStart",
    trashRobotPrefab = "templates/robots/trash_robot",
  },
  node "Points" { points },
  node "TrashRobotsStart" { position = land.position(door.at), rotation = { 0, door.turn, 0 } },
  model "models/works/robot_hatch" { name = "Hatch", position = land.position { door.at[1], door.at[2] + WALL }, rotation = { 0, door.turn, 0 } },
}
