-- The Works' filter line. It faces -Z, where the camera of its screen stands.
local bubble = require "templates/objects/factory/_bubble"

local BODY = { 4.8, 2, 2.6 }
local middle = { 0, BODY[2] / 2, 0 }

return node "ProductionMachine" {
  FactoryProductionObject { data = "objects/factory/production_line", objectKey = "STATIC_SCENE",
    randiusView = 3.2, randiusViewIsInteract = true, uiBarOffset = 3, timerCraftView = ref "Bubble/View" },
  model "models/factory/filter_line" { name = "Look", rotation = { 0, 180, 0 } },
  ui.world_canvas "Bubble" { position = { 1.2, 3.2, -0.2 }, size = { 160, 160 }, scale = 0.007,
    bubble("View", { size = 160, in_world = true }),
  },
  node "Solid" { BoxCollider { size = BODY, center = middle }, NavObstacle { shape = "Box", size = BODY, center = middle } },
}
