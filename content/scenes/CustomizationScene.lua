-- The character creator, by the pond of the main menu's picture.
local land = require "models/menu/_land"
local opening = require "cutscenes/starting/_film"

local X, Z = 2.75, -4.9
local HEADING = -32   -- Of the camera.
local feet = { X, land.height(X, Z) + 0.025, Z }

-- The camera stands back and to the right, which leaves that side of the picture to the choices.
local offset = curve.around(HEADING + 168, 4.3, 1.3)
local eye = { feet[1] + offset[1], feet[2] + offset[2], feet[3] + offset[3] }

return node "CustomizationScene" {
  use "templates/menu/backdrop" {
    inside "Camera" { position = eye, rotation = { 7.5, HEADING, 0 }, Camera { fieldOfView = 32, nearClip = 1.3 } },
    inside "Sun" { rotation = { 33, HEADING + 35, 0 } },
  },
  node "Preview" { position = feet, rotation = { 0, HEADING + 156, 0 },
    PreviewPlayer { male = ref "Male", female = ref "Female" },
    use "templates/figures/male",
    use "templates/figures/female" { active = false },
  },
  use "screens/start/CustomizationMenu",
  opening,
}
