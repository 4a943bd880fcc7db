-- In Russian: a casket by the pond, an evening at home, and waking up there.
local bag = require "_bag"
local play = require "_play"
local shell = require "_shell"
local store = require "_store"

start { save = make_save { at = { -19, 0, -16 }, pollution = 0, items = { wood = 50, pumpkin_seeds = 12 } }, time_of_day = "23:00" }
shell.reach_menu()
shell.choose_language "ru"
play.enter()

store.look_into "Treasure1"
screenshot "casket"
tap "LootPanel/TakeAll"
expect_equal(text "Crystals/Count", "8")

store.go_in()
wait(2)
screenshot "night"
bag.open()
bag.act("Bag/Cell1", "Delete")
bag.close()
store.look_into "DroppedPile"
screenshot "pile"
tap "LootPanel/TakeAll"

store.open "Stock"
tap "StorageMenu/AddAll"
tap "StorageMenu/BuyCells"
tap "Stored/Cell17"
wait_until "ItemPopup/Take"
screenshot "stock"
tap "ItemPopup/Take"
expect_equal(text "Bag/Cell1/CountText", "50")
store.close()

play.resume {}
expect(store.is_indoors(), "the player does not wake where they left off")
expect(not visible "Treasure1", "the casket is back")
store.go_out()
wait(1)
screenshot "doorstep"
