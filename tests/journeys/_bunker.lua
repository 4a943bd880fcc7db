-- A new player's way into the bunker, and out of it.
local lesson = require "_lesson"
local play = require "_play"
local shell = require "_shell"

local bunker = {}

--- From an empty data folder, with the character that is offered, in English or in the language
--- of that code, up to the first lesson. `settings` are those of `start`.
function bunker.arrive(language, settings)
  start(settings or {})
  if language then
    shell.reach_menu()
    shell.choose_language(language)
  end
  shell.enter()
  wait_until(function() return visible "CustomizationMenu/Select" and not visible "LoadingMenu" end)
  tap "CustomizationMenu/Select"
  wait_until("AuthGameplayMenu/Close", 90)
  tap "AuthGameplayMenu/Close"
  wait(0.5)
end

--- The same, and through the first lessons: the quest box, the stick and the camera.
function bunker.wake_up(language)
  bunker.arrive(language)
  lesson.follow()
end

--- From the first room through the crawl way, and by the time machine to Willow Hollow.
function bunker.leave()
  walk_to { 0, 0, 6 }
  tap "CrouchButton"
  walk_to { 0, 0, 14 }
  walk_to "TimeShift"
  wait(0.5)
  tap "ActionButton"
  wait_until(function() return scene() == "WillowHollow" end, 60)
  play.wait_for_level()
  wait(1.5)
end

return bunker
