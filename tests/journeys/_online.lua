-- Playing with an account, against `server.start()`.
local online = {}

--- A guest who plays signs in with Google from the settings, and goes on playing.
function online.sign_in()
  tap "GameplayMenu/Settings"
  tap "SettingsMenu/LogIn"
  tap "AuthGameplayMenu/Google"
  wait_until(function() return server.state() and not visible "Loadbar" end)
  expect(not visible "SettingsMenu/LogIn", "a second account could take over the running game")
  tap "SettingsMenu/Close"
end

--- "en" or "ru", through the settings of the game.
function online.choose_language(code)
  tap "GameplayMenu/Settings"
  tap "SettingsMenu/ChangeLanguage"
  tap(code == "ru" and "LanguagePage/Choice1" or "LanguagePage/Choice0")
  tap "LanguagePage/Back"
  tap "SettingsMenu/Close"
end

--- The number of lines that the game has logged so far.
function online.log_length()
  return select(2, log():gsub("\n", ""))
end

return online
