-- Every screen a new player meets fits a phone held upright, a laptop and a wide monitor, in
-- English and in Russian: no control is off the screen or over another. Escape closes the menu on
-- top as its close button does, and does nothing where there is none.
local shell = require "_shell"
local play = require "_play"
local shapes = require "_shapes"

local function escape()
  key "Escape"
  wait(0.5)
end

--- The main menu, its settings and the character creator of a new game.
local function before_play(language, size)
  local suffix = ("-%s-%s"):format(language, size)
  restart { size = size }
  shell.reach_menu()
  shell.choose_language(language)
  shapes.look("menu" .. suffix)
  tap "MainMenu/Settings"
  shapes.look("settings" .. suffix)
  escape()
  expect(not visible "SettingsMenu" and visible "MainMenu/Start", "Escape closes the settings")
  escape()
  expect(visible "MainMenu/Start", "Escape on the main menu leaves it be")

  tap "MainMenu/Start"
  wait_until(function() return visible "CustomizationMenu/Select" and not visible "LoadingMenu" end)
  wait(0.5)
  shapes.look("creator" .. suffix)
  escape()
  expect(visible "CustomizationMenu/Select", "the creator has no close button")
end

--- The HUD and the bag, in a prepared game.
local function playing(language, size)
  local suffix = ("-%s-%s"):format(language, size)
  restart { size = size, save = make_save { items = { wood = 3, stone = 2, gold = 50 } } }
  shell.reach_menu()
  shell.choose_language(language)
  shell.enter()
  play.wait_for_level()
  wait(1.5)
  if visible "AuthGameplayMenu/Close" then tap "AuthGameplayMenu/Close" end
  shapes.look("hud" .. suffix)
  escape()
  expect(visible "InventoryButton", "Escape on the HUD leaves it be")

  tap "InventoryButton"
  wait_until "InventoryMenu/Bag/Cell1"
  shapes.look("bag" .. suffix)
  escape()
  expect(not visible "InventoryMenu" and visible "InventoryButton", "Escape closes the bag and gives back the HUD")
end

for _, language in ipairs { "en", "ru" } do
  for _, size in ipairs(shapes.SIZES) do
    before_play(language, size)
  end
end
for _, language in ipairs { "en", "ru" } do
  for _, size in ipairs(shapes.SIZES) do
    playing(language, size)
  end
end
