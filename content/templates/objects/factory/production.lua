-- The Works' filter line. It faces -Z once it stands in the hall, turned about; its screen's camera
-- stands on that side.
local bubble = require "templates/objects/factory/_bubble"

local BODY = { 4.8, 2, 2.6 }
local middle = { 0, BODY[2] / 2, 0 }

return node "ProductionMachine" {
  FactoryProductionObject { data = "objects/factory/production_line", objectKey = "STATIC_SCENE",
    randiusView = 3.2, randiusViewIsInteract = true, uiBarOffset = 3, timerCraftView = ref "Bubble/View" },
  model "models/factory/filter_line" { name = "Look" },
  ui.world_canvas "Bubble" { position = { 0.2, 3.1, 0 }, size = { 160, 160 },
    bubble("View", { size = 160, in_world = true }),
  },
  node "Solid" { BoxCollider { size = BODY, center = middle }, NavObstacle { shape = "Box", size = BODY, center = middle } },
}
