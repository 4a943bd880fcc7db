-- The first scene. The hosts come first, to hear what the managers raise as they wake.
local managers = {}
for index, name in ipairs(names_in "templates/managers") do managers[index] = use(name) end

return node "MainMenuScene" {
  ui.screen "MenuHost" { order = 10,
    UIManager {
      menus = {
        "screens/AuthGameplayMenu", "screens/InternetError", "screens/Loadbar", "screens/MessagePanel",
        "screens/PrivacyPolicyMenu", "screens/SettingsMenu",
      },
    },
  },
  use "screens/start/LoadingCanvas",
  managers,
  node "Scenery" { MenuBackdrop { scenery = "templates/menu/backdrop" } },
  use "screens/Title",
  use "screens/start/MainMenu",
}
