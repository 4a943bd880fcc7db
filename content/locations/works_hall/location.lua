local entrance = require("_places").entrance
local yard = require("locations/works_yard/_places").from_hall

return LocationData {
  locationID = 4,
  sceneName = "WorksHall",
  sceneDisplayName = "WorksHall",
  -- On the maps it is part of the Works, and lies where the yard does.
  mapOffsetYLoading = -820,
  mapOffset = { 0, 0 }, mapSize = 2,

  startPosition = { entrance.at[1], 0, entrance.at[2] },
  startRotation = { 0, entrance.turn, 0 },
  transitions = {
    { nextLocation = "locations/works_yard/location", position = { yard.at[1], 0, yard.at[2] }, rotatoin = { 0, yard.turn, 0 } },
  },
}
