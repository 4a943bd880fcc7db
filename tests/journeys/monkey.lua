-- Thousands of gestures at random, across locations, accounts and restarts. Nothing may crash or log an
-- error, the player always gets the controls back, and the game's screens, locations and stations are
-- nearly all reached. Each `--seed` plays another game.
local dice = require "_monkey/dice"
local errands = require "_monkey/errands"
local hands = require "_monkey/hands"
local quest_log = require "_quest_log"
local saves = require "_monkey/saves"
local screen = require "_monkey/screen"
local shell = require "_shell"

-- Every screen and panel that a player can open, by the name of its node. Left out: the cheat menu,
-- which only a developer's start shows, the offers, prizes and errors that only the server sends,
-- the loading screens, which have nothing to press, and two panels that nothing opens: the one that
-- picks a number and the list of travel points, whose place the map has taken.
local MENUS = { "AuthGameplayMenu", "AskDrone", "BuildMenu", "CamView", "ClearBuildMenu", "CraftMenu",
  "CustomizationMenu", "CutsceneMenu", "DialogueMenu", "FactoryObjectMenu", "FactoryProductionMenu",
  "FactoryStorageMenu", "FoundationMenu", "GameplayMenu", "GarbageSortMenu", "GardenBedMenu",
  "GardenMenu", "GiftMenu", "InventoryMenu", "ItemPopup", "LootPanel", "MailMenu", "MainMenu", "MapMenu",
  "MessagePanel", "MiningMenu", "NPCMenu", "PhoneButton", "PipePuzzleMenu", "PrivacyPolicyMenu",
  "QuestsMenu", "RandomQuestsMenu", "RewardMenu", "SettingsMenu", "ShopMenu", "SocialMenu",
  "SocialNPCMenu", "StorageMenu", "TimeShiftingMenu", "TraderMenu", "TutorialMenu", "UpgradeMenu",
  "VirusGameScreen", "VirusGameScreen/Tutorial" }
local PLACES = { "1_0_BunkerScene_v2_Future", "WillowHollow", "Millbrook", "WorksYard", "WorksHall" }
-- Each kind of usable thing that is more than a tree, a stone or rubbish to clear.
local STATIONS = { "Locker", "TimeShift", -- The bunker's;
  "AirCleaner", "Board with orders", "Chest", "Dresser", "GardenBed", "HouseDoor", "Kiln", "LargeGardenBed", "MailBox",
  "MiniCleaner", "Oskar", "Pump", "RoomDoor", "Stock", "TravelPoint", "WaterCleaner", "Well", "Workbench", -- home's;
  "Ilya", "Mila", "Mine", "Pip", "RecyclingStation", "Trader", "Vera", -- the town's and the yard's;
  "FilterLine", "FuseBox", "MainRoom", "PipeSmall", "PipeTutorial", "SlagSkip", "SludgeTank", "VirusGame",
  "VirusPlain" } -- and the hall's.
local ABSENCES = { 0, 45, 600, 8 * 3600, 4 * 86400 } -- Seconds.

math.randomseed(seed())

--- Whoever has signed in is forgotten, or the account's progress would win over the guest's.
local function take_over(sketch, quests, letters)
  quit()
  os.remove(data_folder() .. "/recorded/keyring/Account")
  local saved = make_save(sketch)
  if quests then saved.quests = { value = quest_log.save_string(quests) } end
  if letters then saved.mail = { data = letters } end
  start { save = saved }
end

--- A while away, and a few gestures on the main menu before playing on.
local function come_back()
  restart { after = dice.any(ABSENCES) }
  shell.wait_for_menu()
  for _ = 1, math.random(0, 20) do hands.fidget() end
end

take_over(saves.farmer(), saves.farmer_quests())
errands.romp(700)
come_back()
errands.romp(400)

take_over(saves.visitor(), nil, saves.letters())
errands.romp(300)
errands.travel()
errands.romp(100)

take_over(saves.caller(), saves.caller_quests())
errands.romp(250)
errands.travel()
errands.romp(100)

take_over(saves.worker())
errands.romp(450)
errands.travel()
errands.romp(150)

take_over(saves.pauper())
errands.romp(300)
come_back()
errands.romp(100)

-- Signing out leaves a new guest, who makes a character and wakes in the bunker.
restart { after = dice.any(ABSENCES) }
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
errands.romp(200)
screen.regain_controls()

--- Those of the names that `has` has not met.
local function never(names, has)
  local missed = {}
  for _, name in ipairs(names) do
    if not has(name) then table.insert(missed, name) end
  end
  return missed
end

local missed = never(MENUS, screen.has_shown)
local unplayed = never(PLACES, function(place) return errands.places[place] end)
local unused = never(STATIONS, function(kind) return errands.stations[kind] end)
log(("%d gestures; never opened: %s; never played in: %s; never used: %s"):format(hands.steps,
  table.concat(missed, ", "), table.concat(unplayed, ", "), table.concat(unused, ", ")))
expect(#missed <= #MENUS // 5, "the monkey no longer gets round the game's screens")
expect(#unplayed == 0, "the monkey no longer gets round the game's places")
expect(#unused <= #STATIONS // 5, "the monkey no longer gets round the game's stations")
