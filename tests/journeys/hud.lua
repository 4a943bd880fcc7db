-- The HUD at its fullest, in both languages: the controls answer, and the screens behind it open.
local play = require "_play"
local shell = require "_shell"

play.start { energy = 60, items = { gold = 123456, crystal = 35 }, equipment = { "hoverboard", "bread", "tea" } }
expect_equal(text "Coins/Gold/Count" .. " " .. text "Coins/Silver/Count" .. " " .. text "Coins/Bronze/Count", "12 34 56")

drag({ 1100, 700 }, { 1000, 700 }, 0.2)
expect(not visible "CameraPad/Hint", "the hint has done its work")
tap "Food1"
expect_equal(text "Food1/Count", "")
wait_until "ZoneView/Message/Text"
expect_equal(text "ZoneView/Message/Text", "Nature is dying")
screenshot "dying-yard"

tap "Tickets"
expect(not visible "ActionButton" and not visible "ZoneView/Name", "a menu hides the controls")
tap "Offer2/Buy"
expect_equal(text "ShopMenu/Crystals/Count", "10")
tap "Offer2/Buy"
expect_equal(text "MessagePanel/Text", "You don't have enough crystals.")
tap "MessagePanel/Ok"
tap "Offer1/Buy"
expect_equal(text "ShopMenu/Crystals/Count" .. ", " .. text "ShopMenu/Tickets/Count", "0, 4 / 2")
tap "ShopMenu/Exit"
expect(visible "ActionButton" and visible "ZoneView/Name", "closing it brings them back")

restart {}
shell.reach_menu()
shell.choose_language "ru"
play.enter()
wait_until "ZoneView/Message/Text"
screenshot "hud-ru"
tap "Tickets"
screenshot "shop-ru"

play.start { location = "bunker", at = { 0, 0, 16 } }
walk_to("TimeShift", 1.8)
screenshot "time-machine"
tap "ActionButton"
wait_until "TimeShiftingMenu/Timer"
wait_until(function() return text("TimeShiftingMenu/Timer"):find "/" end)
screenshot "calendar"
wait_until "TimeShiftingMenu/Error/Text"
expect_equal(text "TimeShiftingMenu/Error/Text", "Сбой питания")
screenshot "breakdown"
wait_until(function() return scene() == "WillowHollow" end)
