-- Getting through the main menu.
local shell = {}

--- Waits for the start panel, and accepts the privacy policy if it is asked for.
function shell.reach_menu()
  wait_until "MainMenu/Start"
  wait(0.1)
  if visible "PrivacyPolicyMenu/Accept" then tap "PrivacyPolicyMenu/Accept" end
  wait_until(function() return not visible "Loadbar" end)
  wait(0.5)
end

--- From launch to the scene after the loading scene, which is still behind the loading screen.
function shell.enter()
  shell.reach_menu()
  tap "MainMenu/Start"
  wait_until(function() return scene() ~= "MainMenuScene" and scene() ~= "LoadingScene" end)
end

return shell
