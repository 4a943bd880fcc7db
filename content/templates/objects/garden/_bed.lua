local effects = require "templates/objects/gather/_parts"
local soil_height = require("models/garden/_parts").soil_height

local FRAME = 0.3 -- What the planks add to the plots' size.

local function sign(name)
  return model("models/garden/" .. name) { position = { 0, 1.9, 0 }, active = false, RotateToCamera {}, Pulse { swell = 0.15 } }
end

--- `given` has the `kind`, its `model`, and its `plots` along X and Z.
return function(name, given)
  local across, along = table.unpack(given.plots)
  local function shower(node_name, height, fields)
    fields.boxSize, fields.burst = { across - FRAME, 0.1, along - FRAME }, 8 * across * along
    return effects.burst(node_name, height, fields)
  end

  return node(name) {
    GardenBed { data = given.kind, objectKey = "BUILD_PLAYER", size = given.plots, randiusView = across / 2 + 2.2,
      earth = ref "Earth", earthRender = ref "Earth", pointMove = ref ".", waterView = ref "Thirst", ecoView = ref "Smog",
      onPlant = { call("Clods", "Play"), call("SowVoice", "Play") },
      onPour = { call("Drops", "Play"), call("PourVoice", "Play") },
      onBoost = { call("BoostVoice", "Play") },
    },
    building.footprint { cells = { across + 1, along + 1 }, solid = { across + FRAME, 0.7, along + FRAME } },
    model(given.model) { name = "Frame" },

    sign "thirst", sign "smog",
    shower("Clods", soil_height, { spread = 40, speed = { 1.5, 2.8 }, gravity = 10, lifetime = { 0.35, 0.55 }, size = { 0.06, 0.12 },
      startColor = palette.soil }),
    shower("Drops", 1.5, { spread = 180, speed = { 0.1, 0.7 }, gravity = 8, lifetime = { 0.45, 0.55 }, size = { 0.06, 0.11 },
      startColor = "#7FD8F2" }),
    effects.voice("SowVoice", "sounds/garden/sow"), effects.voice("PourVoice", "sounds/garden/pour"),
    effects.voice("BoostVoice", "sounds/garden/boost"),
  }
end
