-- The way into the house, its room, and the caskets that lie hidden by the pond and in the grove.

local places = require "_places"
local dry = require("_things").dry

--- Laid over the door that is part of the house's model, so that there is something to outline.
local door = node "HouseDoor" { position = { 8.19, 0, 1.47 }, rotation = { 0, 180, 0 },
  InteractiveDoor { data = "objects/house", objectKey = "STATIC_SCENE", globalID = "STATIC_SCENE_80",
    randiusView = 2.2, pointSpawn = ref "Outside", onArrive = { call("Outside", "Play") } },
  model "models/house/door" { position = { 0, 0.375, 0 }, scale = { 1.26, 1.26, 1.26 } },
  -- Far enough out for the camera to fit between the player and the house.
  node "Outside" { position = { 0.6, 0, 4.6 }, SoundSource { sound = "sounds/door" }, SoundHandler {} },
}

local function treasure(number, turn, items)
  local casket = use "templates/objects/storage/treasure" { Chest { startItems = goods.list(items).resurces } }
  return location.object("LOOT_BOX_" .. number,
    dry.place { casket, name = "Treasure" .. number, at = places.spots.treasure[number], turn = turn })
end

return {
  door,
  -- High over a corner that nobody reaches: out of every view, and with nothing to stand beneath it.
  require "_room" { position = { -40, 150, -40 } },
  treasure(1, 60, { crystal = 8, wheat_seeds = 2 }),
  treasure(2, 180, { crystal = 12, tea = 1 }),
}
