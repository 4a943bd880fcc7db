-- What a new player is told: why a waystone on the map does not take them there yet, and, once
-- signed in, which account their progress is kept in. In English and in Russian.
local online = require "_online"
local play = require "_play"

local TOWN_MARKER = "MapMenu/Millbrook/TravelMarker"
local TOLD = {
  en = { where = "Millbrook", account = ", signed in with Google" },
  ru = { where = "Миллбрук", account = ", вход через Google" },
}

local function closed_waystone(language)
  tap "MapButton"
  wait(1)
  tap(TOWN_MARKER)
  wait_until "MessagePanel/Ok"
  local said = text "MessagePanel/Message/Text"
  expect(said:find(TOLD[language].where, 1, true), "the message does not say where the waystone stands: " .. said)
  expect(not visible "MapMenu/Confirm/Yes", "a closed waystone offers to travel")
  screenshot("closed-waystone-" .. language)
  tap "MessagePanel/Ok"
  tap "MapMenu/Corner/Exit"
end

local function account(language)
  tap "GameplayMenu/Settings"
  wait(0.5)
  local shown = text "SettingsMenu/Account/Name"
  expect(shown:find(TOLD[language].account, 1, true), "the settings do not say whose account it is: " .. shown)
  screenshot("account-" .. language)
  tap "SettingsMenu/Close"
end

server.start()
play.start { at = { 13.5, 0, -15.5 }, items = { ticket = 2 } }
expect(not visible "SettingsMenu/Account", "a guest is shown an account")
closed_waystone "en"
online.sign_in()
account "en"

online.choose_language "ru"
closed_waystone "ru"
account "ru"
