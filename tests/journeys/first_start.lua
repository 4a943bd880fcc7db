-- A first launch: the privacy policy, the settings and a restart that keeps them, then Play.
local shell = require "_shell"

start {}
shell.wait_for_menu()
screenshot "privacy"
tap "PrivacyPolicyMenu/Accept"
expect(visible "MainMenu/SignIn" and not visible "MainMenu/SignOut", "a guest can only sign in")
screenshot "menu"

tap "MainMenu/Settings"
screenshot "settings"
tap { "SettingsMenu/Music/Slider", -200, 0 }
tap "SettingsMenu/FrameRate/Choice0"
tap "SettingsMenu/ChangeLanguage"
tap "LanguagePage/Choice1"
screenshot "languages"
tap "LanguagePage/Back"
expect_equal(text "ChangeLanguage/Text", "Русский")
local music_handle = position("Music/Handle").x
tap "SettingsMenu/Close"

restart { after = 60 }
shell.wait_for_menu()
expect(not visible "PrivacyPolicyMenu", "the policy is only asked for once")
expect_equal(text "MainMenu/Start/Text", "Играть")
tap "MainMenu/Settings"
expect_equal(position("Music/Handle").x, music_handle)
expect(visible "FrameRate/Choice0/Selected" and not visible "FrameRate/Choice1/Selected", "the frame rate is kept")
screenshot "settings-ru"
tap "SettingsMenu/LogIn"
screenshot "sign-in-ru"
tap "AuthGameplayMenu/Guest"
tap "SettingsMenu/Close"
expect_equal(read_json("Game.txt").player.locationID.value, 0)

expect_equal(#analytics "engine", 0)
tap "MainMenu/Start"
wait_until "LoadingMenu"
screenshot "loading-ru"
wait_until(function() return scene() == "CustomizationScene" end)
expect_equal(analytics("engine")[1].event, "OPEN_APP")
expect_equal(analytics("engine")[2].event, "FIRST_ENTER_TIME")

quit()
expect_equal(#read_json "notices.json", 7)
