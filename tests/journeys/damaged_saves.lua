-- Saves that cannot be read, or only in part. Each time the player is told, in the main menu, and
-- the save as it was is kept beside the new one.
local play = require "_play"
local shell = require "_shell"

local asides = 0

--- Starts from the save's text or table, and answers the message of the main menu. Checks that it
--- names the file that keeps the save as it was, and gives the message and that file's name.
local function start_from(save, picture)
  quit()
  if type_of(save) == "string" then
    write_text("Game.txt", save)
    start {}
  else
    start { save = save }
  end
  shell.wait_for_menu()
  wait_until "MessagePanel/Ok"
  local message = text "MessagePanel/Text"
  asides = asides + 1
  local name = asides == 1 and "Game.txt.damaged" or ("Game.txt.damaged-" .. asides)
  expect(message:find(data_folder() .. "/" .. name, 1, true), "the message does not say where the save is: " .. message)
  screenshot(picture)
  tap "MessagePanel/Ok"
  shell.reach_menu()
  return message, name
end

-- Cut off, and empty: a new game begins. The second is told in Russian.
for _, case in ipairs {
  { "{\"player\":{\"locationID\":", "cut-off-save", "a new game begins" },
  { "", "empty-save-ru", "игра начнётся заново" },
} do
  local cut, picture, words = table.unpack(case)
  expect_error "The save is unreadable"
  local message, aside = start_from(cut, picture)
  expect(message:find(words, 1, true), "the message is not about an unreadable save: " .. message)
  expect_equal(read_text(aside), cut)
  if picture == "cut-off-save" then shell.choose_language "ru" end
  tap "MainMenu/Start"
  wait_until(function() return scene() == "CustomizationScene" end)
end

-- Members of the wrong kind, and numbers out of range: the rest is played.
local odd = make_save { items = { wood = 3, gold = 40 } }
odd.player.skin.faceKey = { 1 }
odd.player.energy.value = -1e9
odd.inventory.countMainInventory.value = 1e9
odd.inventory.mainInventory.data[1].count = -5
odd.inventory.mainInventory.data[2] = { id = 999, type = 1, count = 2 }
odd.inventory.moneyInventory = { 1, 2 }
local message, aside = start_from(odd, "mended-save-ru")
expect(message:find("Часть сохранения", 1, true), "the message is not about a mended save: " .. message)
local kept = read_json(aside)
expect_equal(kept.player.energy.value, -1e9)
expect_equal(kept.inventory.mainInventory.data[2].id, 999)
play.enter()

local saved = save()
-- Read as none, then a point back every five seconds since.
expect(saved.player.energy.value >= 0 and saved.player.energy.value <= 3,
  "the energy out of range is not read as none: " .. saved.player.energy.value)
expect_equal(saved.inventory.countMainInventory.value, 1000)
expect_equal(saved.inventory.mainInventory.data[1].count, 0)
expect_equal(saved.inventory.mainInventory.data[2].id, -1)
expect_equal(#saved.inventory.moneyInventory.data, 0)
expect_equal(saved.player.skin.faceKey, "")

-- Once mended, it is read without a word.
restart {}
shell.wait_for_menu()
wait(2)
expect(not visible "MessagePanel", "a mended save is told of again")
