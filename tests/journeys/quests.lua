-- Each kind of quest that the hollow's errands use, from prepared saves, to its end in play: the
-- quest box follows it, the quest log lists it, and its reward comes. Then what once went wrong.
local build = require "_build"
local craft = require "_craft"
local garden = require "_garden"
local lead = require "_story/_lead"
local quest_log = require "_quest_log"
local site = require "_site"
local store = require "_store"
local work = require "_work"

local TOOLS = { "axe", "pickaxe" }

--- The quest log of a player who has left the bunker, with these quests besides.
local function log_with(quests)
  local log = { ["Opening. Tools"] = { state = "Success", Track = false } }
  for name, fields in pairs(quests) do log[name] = fields end
  return log
end

--- A quest under way, followed by the quest box.
local function following(name, fields)
  local quest = { state = "Active", Track = true }
  for field, value in pairs(fields or {}) do quest[field] = value end
  return log_with { [name] = quest }
end

--- Takes what comes up, and waits until the save holds the quest as succeeded.
local function expect_success(name)
  lead.settle()
  wait_until(function() return quest_log.state(name) == "Success" end, 5)
end

-- FindItem: berries for the road, from the bushes by the pond.
quest_log.start({ at = { -17, 0, -12 }, items = { berries = 2 }, equipment = TOOLS }, following "Side. Berries")
lead.expect_quest("Berries for the road", "find-item")
work.clear "Bush1"
expect_success "Side. Berries"

-- Destruction: the two dead trees of the yard.
quest_log.start({ at = { 12, 0, -10 }, equipment = TOOLS }, following "Opening. A tree")
lead.expect_quest("Dead wood", "destruction")
work.clear "YardTree1"
work.clear "YardTree2"
expect_success "Opening. A tree"

-- Trigger: the lookout over the hills, whose first visit the player remarks on.
quest_log.start({ at = { 24, 0, 8 }, turn = 90 }, following "Side. Lookout")
lead.expect_quest("The view from the hill", "trigger")
walk_to({ 28, 0, 8 }, 1)
wait_until("DialogueMenu/Line", 5)
screenshot "conversation-en"
expect_success "Side. Lookout"

-- RemoveItemFromBuild: the grow mix that was left in the first bed.
quest_log.start({ at = { 15, 0, -5 } }, following "Side. Soil")
lead.expect_quest("Kind to the soil", "remove-item")
garden.open "FirstBed"
garden.take_out_fertilizer()
expect_success "Side. Soil"

-- Build: a well on the plot.
quest_log.start({ at = { -11, 0, -19 }, items = { stone = 6, plank = 2, gold = 100 } }, following "Side. Well")
lead.expect_quest("A well of our own", "build")
build.place("well", { -11, -15 })
site.supply "Well"
site.raise "Well"
expect_success "Side. Well"

-- Foundation, then Interact: the air cleaner that somebody began, finished and then lit.
quest_log.start({ at = { 1, 0, -13 }, items = { plank = 4, brick = 2, filter = 2, wood = 10 } },
  following "Side. Old site")
lead.expect_quest("A job half done", "foundation")
site.supply "OldAirCleaner"
site.raise "OldAirCleaner"
expect_success "Side. Old site"
lead.expect_quest("Fresh air", "interact")
site.open("AirCleaner", "ClearBuildMenu")
site.load_fuel(1)
expect_success "Side. Clean air"

-- Upgrade, then UpgradeToBuild: the storeroom a level up, and then a chest for what it cannot hold.
quest_log.start({ at = { 12, 0, -3 }, items = { wood = 4, stone = 2, plank = 14, brick = 4, gold = 60 } },
  following "Side. Store")
lead.expect_quest("A roomier storeroom", "upgrade")
store.go_in()
store.open "Stock"
tap "StorageMenu/Upgrade"
tap "UpgradeMenu/Confirm"
expect_success "Side. Store"
store.close()
lead.expect_quest("Room for more", "upgrade-to-build")
store.open "Stock"
tap "StorageMenu/Upgrade"
tap "UpgradeMenu/Confirm"
wait(0.5)
store.close()
store.go_out()
-- Laying the chest's site is enough.
build.place("chest", { -11, -15 })
expect_success "Side. Chest"

--- A quest as the Find buttons make them, with its record as JSON in the quest log.
local function generated(title, record)
  return { state = "Active", Track = true, ["Display Name"] = title, Description = "",
    ["Data JSON"] = quest_log.json(record) }
end

--- Whether a quest has left the quest box and the log's running quests.
local function is_done(name)
  local state = quest_log.state(name)
  return state ~= "Active" and state ~= "ReturnToNPC"
end

--- The distance that the quest marker shows, in whole metres, or nil while it hides.
local function marker_distance()
  if visible "QuestMarker/Distance" then return tonumber(text("QuestMarker/Distance"):match "%d+") end
end

local function distance_to(path)
  local from, to = position "Player", position(path)
  return math.sqrt((from.x - to.x) ^ 2 + (from.z - to.z) ^ 2)
end

-- A generated quest, from the workbench's Find button, that the player then finishes. Asked for
-- again, with more to make, the quest takes the place of the first under the same name and counts
-- from its own record.
quest_log.start({ at = { 3, 0, 5 }, items = { wood = 3 }, equipment = TOOLS }, log_with {})
craft.open "Workbench"
craft.choose("compost", 1)
tap "CraftMenu/Find"
if visible "CraftMenu" then craft.close() end
lead.expect_quest "Make: Compost"
expect_equal(text "QuestsView/Stage1/Progress", "0/2")
craft.open "Workbench"
craft.choose("compost", 2)
tap "CraftMenu/Find"
if visible "CraftMenu" then craft.close() end
wait(0.5)
lead.expect_quest("Make: Compost", "generated")
expect_equal(text "QuestsView/Stage1/Progress", "0/4")
lead.open_log()
local makes = 0
for _, title in ipairs { "Make: Compost" } do
  if lead.entry(title) then makes = makes + 1 end
end
expect_equal(makes, 1)
screenshot "quest-log-en"
lead.close_log()
work.clear "Bush1"
work.clear "Bush2"
lead.settle()
craft.by_hand("compost", 2)
lead.settle()
wait_until(function() return lead.quest() ~= "Make: Compost" end, 5)

-- A state change is mirrored in the save at once, even as the quest log is rebuilt in the same
-- frame, and a restart neither runs the quest again nor pays it twice.
quest_log.start({ at = { -17, 0, -12 }, items = { berries = 4 }, equipment = TOOLS }, following "Side. Berries")
work.clear "Bush3"
lead.collect()
wait_until(function() return quest_log.state "Side. Berries" == "Success" end, 2)
require("_play").resume {}
wait(3)
expect(not visible "RewardMenu", "the reward comes again after a restart")
expect(lead.quest() ~= "Berries for the road", "the quest box shows the finished quest again")
expect_equal(quest_log.state "Side. Berries", "Success")

-- A use quest with two ordinary targets ends once both have been used, and not before.
local BOTH = "1. Pump and workbench"
quest_log.start({ at = { 8, 0, -14 } }, log_with { [BOTH] = generated("Try the pump and the workbench",
  { QuestGroup = 0, Subgroup = BOTH, QuestType = 6, LocationID = 1, BuildsGlobalID = { "STATIC_SCENE_61", "BUILD_PLAYER_12" } }) })
lead.expect_quest "Try the pump and the workbench"
work.use "Pump"
wait(2)
expect_equal(quest_log.state(BOTH), "Active")
craft.open "Workbench"
craft.close()
wait_until(function() return is_done(BOTH) end, 5)

-- A quest in Millbrook points the way to the road from the hollow, and does so again after the
-- player has been there and come back: the way is looked for anew in each scene.
local ORE = "2. Ember stone"
-- Its title is a key of the quests' texts, as those that the game makes have.
quest_log.start({ at = { -8, 0, 2 }, equipment = TOOLS }, log_with { [ORE] = generated("Break",
  { QuestGroup = 0, Subgroup = ORE, QuestType = 2, LocationID = 2, DestructionsGlobalID = { "STATIC_DESTRUCTION_0" } }) })
lead.expect_quest("Clear away", "other-location")
wait_until(marker_distance, 5)
expect(math.abs(marker_distance() - distance_to "RoadToMillbrook") < 3, "the marker does not lead to the road")
walk_to "RoadToMillbrook"
wait_until(function() return scene() == "Millbrook" end)
require("_play").wait_for_level()
walk_to "RoadToWillowHollow"
wait_until(function() return scene() == "WillowHollow" end)
require("_play").wait_for_level()
wait(1.5)
walk_to({ -8, 0, 2 }, 1)
wait_until(marker_distance, 5)
expect(math.abs(marker_distance() - distance_to "RoadToMillbrook") < 3, "the marker has lost the road")

-- In Russian: the quest box, the quest log, and a script that looks for berries in the bag by the
-- item's key.
quest_log.start({ at = { 24, 0, 8 }, turn = 90, items = { berries = 3 } }, following "Side. Lookout", nil, "ru")
lead.expect_quest("Вид с холма", "quest-box-ru")
lead.open_log()
lead.track("Вид с холма", "quest-log-ru")
-- The lookout has nothing to count, so its description stands once, with no line below.
expect(not visible "QuestsMenu/Description/Line1", "the quest log says what the quest is about twice")
lead.close_log()
walk_to({ 28, 0, 8 }, 1)
wait_until("DialogueMenu/Line", 5)
expect_equal(text "DialogueMenu/Line", "Ягоды в кармане и холмы впереди. Неплохое начало.")
screenshot "conversation-ru"
expect_success "Side. Lookout"
