-- The virus terminals of the hall: the plain one in the main hall, the one with the game in room 1,
-- in room 2 the one that, once hacked, shows the hall through its security cameras, and a plain one
-- in the control room.
local places = require "locations/works_hall/_places"
local terminal = require "templates/puzzles/_virus_terminal"

--- A spot of the hall in the space of a station that stands at `place`.
local function seen_from(place, spot)
  local turn = math.rad(place.turn)
  local dx, dz = spot.at[1] - place.at[1], spot.at[3] - place.at[2]
  local cos, sin = math.cos(turn), math.sin(turn)
  return {
    at = { dx * cos - dz * sin, spot.at[2], dx * sin + dz * cos },
    rotation = { spot.pitch, spot.turn - place.turn, 0 },
  }
end

--- The terminal at its place, and its screens beside it.
local function standing(name, place, o, on_finish)
  local station, screens = terminal(name, o)
  return { station { position = { place.at[1], place.y or 0, place.at[2] }, rotation = { 0, place.turn, 0 },
    on_finish and VirusPuzzleObject { onFinish = on_finish } or false }, screens }
end

local cameras = {}
for index, spot in ipairs(places.cameras) do cameras[index] = seen_from(places.virus_cameras, spot) end

return node "Terminals" {
  standing("VirusPlain", places.virus_plain, { globalID = "STATIC_SCENE_21" }),
  standing("VirusGame", places.virus_game, { globalID = "STATIC_SCENE_20", board = "puzzles/virus/hall_board" }),
  standing("VirusCameras", places.virus_cameras, { globalID = "STATIC_SCENE_22", cameras = cameras }),
  standing("VirusControl", places.virus_control, { globalID = "STATIC_SCENE_23" }, { call("MainRoom", "CompletelyPuzzle") }),
}
