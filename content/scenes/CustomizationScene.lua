-- The character creator, on the garden path of the main menu's picture.
local land = require "models/menu/_land"

local X, Z = 3.9, -2.2
local FEET = land.height(X, Z) + 0.05

return node "CustomizationScene" {
  use "templates/menu/backdrop" {
    inside "Camera" { position = { X + 0.86, FEET + 1.25, Z - 4.2 }, rotation = { 6, 0, 0 },
      Camera { fieldOfView = 32, nearClip = 0.5 },
    },
  },
  node "Preview" { position = { X, FEET, Z }, rotation = { 0, 168, 0 },
    PreviewPlayer { male = ref "Male", female = ref "Female" },
    use "templates/figures/male",
    use "templates/figures/female" { active = false },
  },
  use "screens/start/CustomizationMenu",
}
