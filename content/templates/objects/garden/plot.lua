-- A plot of the garden zone: dug, sown, watered and fed from the zone's garden menu, never used by
-- hand. It stands on a corner of the level's grid and covers the four cells around it. One sign at
-- a time says what holds its plants back.
local effects = require "templates/objects/gather/_parts"
local soil_height = require("models/garden/_parts").plot_soil_height

local SIZE = 2
local SIGN_HEIGHT = 1.6

local function sign(node_name, picture)
  return model("models/garden/" .. picture) { name = node_name, position = { 0, SIGN_HEIGHT, 0 }, scale = { 0.8, 0.8, 0.8 }, active = false,
    RotateToCamera {}, Pulse { swell = 0.15 } }
end

return node "GardenPlot" {
  MiniGardendedObject { data = "objects/garden_plot", objectKey = "BUILD_PLAYER", randiusView = 2,
    earth = ref "Frame/Earth",
    waterView = ref "Thirst", ecoWaterView = ref "MurkyWater", ecoGroundView = ref "SpoiledSoil", ecoAirView = ref "Smog",
    onPlant = { call("Clods", "Play"), call("SowVoice", "Play") },
    onBoost = { call("BoostVoice", "Play") },
  },
  BuildCollider { size = { SIZE - 0.2, 0.4, SIZE - 0.2 } },
  MovementBuildObject { cellMovement = true, moveGridMaterial = "materials/moving" },
  ground.bare { size = { SIZE + 0.4, SIZE + 0.4 } },
  model "models/garden/plot" { name = "Frame" },

  sign("Thirst", "thirst"), sign("MurkyWater", "murky_water"), sign("SpoiledSoil", "spoiled_soil"), sign("Smog", "smog"),
  effects.burst("Clods", soil_height, { boxSize = { SIZE - 0.2, 0.1, SIZE - 0.2 }, burst = 16, spread = 40, speed = { 1.5, 2.8 },
    gravity = 10, lifetime = { 0.35, 0.55 }, size = { 0.06, 0.12 }, startColor = palette.soil }),
  effects.voice("SowVoice", "sounds/garden/sow"),
  effects.voice("BoostVoice", "sounds/garden/boost"),
}
