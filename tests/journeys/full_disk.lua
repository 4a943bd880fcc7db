-- The disk fills up in play. The player is told once that the game cannot save, and the changes
-- reach the save within seconds of space coming back, without any other.
local bag = require "_bag"
local play = require "_play"

local function first_count() return save().inventory.mainInventory.data[1].count end

play.start { items = { wood = 12 } }
bag.open()
local wood = bag.find "Wood"

disk.fill()
expect_error "Game.txt"
expect_error "The preferences were not saved"
bag.act(wood, "Split")
wait_until("MessagePanel/Ok", 5)
expect(text "MessagePanel/Text":find "could not be saved", "the message is not about saving")
-- The picture needs room of its own. No frame passes while it is taken, so the game writes nothing.
disk.free()
screenshot "cannot-save"
disk.fill()
tap "MessagePanel/Ok"
bag.act(wood, "Split")
wait(6)
expect(not visible "MessagePanel", "the player is told more than once")
expect_equal(first_count(), 12)

disk.free()
wait(3)
expect_equal(first_count(), 3)
