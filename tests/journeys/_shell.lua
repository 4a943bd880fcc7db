-- Getting through the main menu.
local shell = {}

--- Waits until the save has loaded behind the start panel.
function shell.wait_for_menu()
  wait_until "MainMenu/Start"
  wait(0.5)
  wait_until(function() return not visible "Loadbar" end)
end

--- The same, and accepts the privacy policy if it is asked for.
function shell.reach_menu()
  shell.wait_for_menu()
  if visible "PrivacyPolicyMenu/Accept" then tap "PrivacyPolicyMenu/Accept" end
end

--- From launch to the scene after the loading scene, which is still behind the loading screen.
function shell.enter()
  shell.reach_menu()
  tap "MainMenu/Start"
  wait_until(function() return scene() ~= "MainMenuScene" and scene() ~= "LoadingScene" end)
end

--- "en" or "ru", through the settings of the main menu.
function shell.choose_language(code)
  tap "MainMenu/Settings"
  tap "SettingsMenu/ChangeLanguage"
  tap(code == "ru" and "LanguagePage/Choice1" or "LanguagePage/Choice0")
  tap "LanguagePage/Back"
  tap "SettingsMenu/Close"
end

return shell
