-- The bunker as the opening shows it: its own furniture, in simpler light, and the clock of its power.
local furniture = require "locations/bunker/_furniture"
local places = require "locations/bunker/_places"

local clock = node "Clock" { active = false, position = { 0, 6.55, 22.4 },
  ui.world_canvas "Face" { size = { 400, 124 },
    Picture { sprite = "ui/frames/rounded", color = "#16262A" },
    ui.picture "Rim" { at = "fill", sprite = "ui/frames/selection" },
    ui.label "Digits" { at = "fill", text = "48:00:00", font = "Bold", font_size = 80, color = "#FF8A6A", wrap = false },
  },
  PrologueTimeCountDown { textMesh = ref "Digits" },
}

return node "Shelter" { active = false,
  node "Lamp" { rotation = { 48, -35, 0 },
    Light { color = "#FFE2B0", intensity = 0.6, shadowStrength = 0 },
    Environment {
      ambientSky = "#7C88B0", ambientEquator = "#747C9C", ambientGround = "#5E6478",
      fogColor = "#2C4458", fogStart = 5, fogEnd = 50,
    },
  },
  furniture,
  node "Vapour" (places.SleepPod) {
    ParticleEmitter { materials = { "materials/smoke" }, isPrewarmed = true, rate = 4, boxSize = { 1, 1.4, 2 }, lifetime = { 2.5, 3.5 },
      speed = { 0.2, 0.4 }, spread = 80, size = { 0.5, 0.8 }, growth = 2, startColor = "#D8F4FF70" },
  },
  node "Portal" (places.TimeMachine) {
    model "models/bunker/whirl" { position = { 0, 2.75, 0 }, MaterialTileMove { speed = { 0.08, 0.1 } } },
  },
  clock,
}
