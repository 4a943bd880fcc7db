-- Thousands of gestures at random, across locations, accounts and restarts. Nothing may crash or log an
-- error, and the player always gets the controls back. Each `--seed` plays another game.
local dice = require "_monkey/dice"
local errands = require "_monkey/errands"
local hands = require "_monkey/hands"
local quest_log = require "_quest_log"
local saves = require "_monkey/saves"
local screen = require "_monkey/screen"
local shell = require "_shell"

local MENUS = { "AuthGameplayMenu", "BuildMenu", "ClearBuildMenu", "CraftMenu", "FactoryObjectMenu", "FactoryProductionMenu", "FactoryStorageMenu",
  "FoundationMenu", "GarbageSortMenu", "GardenBedMenu", "GardenMenu",
  "InventoryMenu", "ItemPopup", "LootPanel", "MapMenu", "MessagePanel", "MiningMenu", "PipePuzzleMenu", "SettingsMenu",
  "VirusGameScreen", "ShopMenu",
  "StorageMenu", "TraderMenu", "UpgradeMenu" }
local ABSENCES = { 0, 45, 600, 8 * 3600, 4 * 86400 } -- Seconds.

math.randomseed(seed())

--- Whoever has signed in is forgotten, or the account's progress would win over the guest's.
local function take_over(sketch, quests)
  quit()
  os.remove(data_folder() .. "/recorded/keyring/Account")
  local saved = make_save(sketch)
  if quests then saved.quests = { value = quest_log.save_string(quests) } end
  start { save = saved }
end

local function come_back() restart { after = dice.any(ABSENCES) } end

take_over(saves.farmer(), saves.farmer_quests())
errands.romp(700)
come_back()
errands.romp(400)

take_over(saves.visitor())
errands.romp(300)
errands.travel()
errands.romp(100)

take_over(saves.worker())
errands.romp(300)
errands.travel()
errands.romp(150)

take_over(saves.pauper())
errands.romp(300)

-- Signing out leaves a new guest, who makes a character and wakes in the bunker.
come_back()
shell.wait_for_menu()
if visible "MainMenu/SignIn" then
  tap "MainMenu/SignIn"
  tap "AuthGameplayMenu/Google"
  shell.wait_for_menu()
  wait(3) -- The guest stays until the server holds its progress.
end
tap "MainMenu/SignOut"
shell.enter()
for _ = 1, 100 do hands.fidget() end
errands.romp(100)
screen.regain_controls()

local missed = {}
for _, menu in ipairs(MENUS) do
  if not screen.has_shown(menu) then table.insert(missed, menu) end
end
log(("%d gestures; never opened: %s"):format(hands.steps, table.concat(missed, ", ")))
expect(#missed <= #MENUS // 4, "the monkey no longer gets round the game")
