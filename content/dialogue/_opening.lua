-- The opening chapter's quests in the quest log, and the player's own words that lead it: the
-- monologue "PlayerQuests", which the phone plays when a quest closes that way, and what the player
-- says on first walking into the hollow. Names go with quests/opening.lua and quests/side.lua; the
-- harvest is handed in to Mila and the pond to Oskar, in _chapters.lua.

local scripts = require "_quest_scripts"
local quest = scripts.quest

local opening = {
  quest("Opening. Tools", 1, "TakeTheTools", { Track = true }),
  quest("Opening. Into the past", 2, "IntoThePast"),
  quest("Opening. The yard", 3, "ClearTheYard"),
  quest("Opening. A tree", 4, "FellTheDeadTrees"),
  quest("Opening. First harvest", 5, "FirstHarvest"),
  quest("Opening. Market day", 6, "MarketDay"),
  quest("Opening. The cleaner", 7, "BuildTheCleaner"),
  quest("Opening. The pond", 8, "CleanThePond"),

  quest("Side. Berries", 20, "BerriesForTheRoad"),
  quest("Side. Lookout", 21, "ViewFromTheHill"),
  quest("Side. Grove", 22, "TheGrove"),
  quest("Side. Store", 23, "RoomierStore"),
  quest("Side. Chest", 24, "RoomForMore"),
  quest("Side. Well", 25, "WellOfOurOwn"),
  quest("Side. Soil", 26, "KindToTheSoil"),
  quest("Side. Old site", 27, "JobHalfDone"),
  quest("Side. Clean air", 28, "FreshAir"),
}
-- The chapter begins in the bunker, with the first quest under way.
opening[1].state = "Active"

--- A script that starts the errands that have not started yet; one that has, or has ended, stays.
local function start(...)
  local lines = {}
  for _, name in ipairs { ... } do
    table.insert(lines, ("if quest_state('%s') == 'Unassigned' then set_quest_state('%s', 'Active') end"):format(name, name))
  end
  return table.concat(lines, " ")
end

--- Closes a quest that the monologue hands in, and starts what follows it. The quest's reward is
--- paid as the monologue starts, so the success comes first of all, and only once.
local function close(name, next_quest, ...)
  local script = ("set_quest_state('%s', 'Success')"):format(name)
  if next_quest then script = script .. (" set_quest_state('%s', 'Active')"):format(next_quest) end
  local errands = start(...)
  return errands == "" and script or script .. " " .. errands
end

--- Only while the quest waits for these words and is the one that the player follows, since the
--- phone pays the followed quest's reward.
local function waiting(name)
  return ("quest_state('%s') == 'ReturnToNPC'; quest_field('%s', 'Track') == true"):format(name, name)
end

local conversations = {
  { title = "PlayerQuests", actor = "Player", conversant = "Player", entries = {
    { id = 0, links = { 10 } },

    { id = 10, line = "YardGreen", condition = waiting "Opening. The yard", links = { 11 },
      script = close("Opening. The yard", "Opening. A tree", "Side. Grove", "Side. Old site") },
    { id = 11, line = "YardNext" },
  } },

  -- The first steps in the hollow, on the way in from the time machine. Its counter is raised
  -- before it starts, and the quest that asks for the walk resets it.
  { title = "HollowArrival", actor = "Player", conversant = "Player", entries = {
    { id = 0, links = { 1 } },
    { id = 1, line = "ArrivalWorked", links = { 2 },
      condition = "variable('1 TRIGGER_2 Trigger') <= 1; quest_state('Opening. Into the past') == 'Active'",
      script = start("Side. Berries", "Side. Lookout", "Side. Store", "Side. Soil") },
    { id = 2, line = "ArrivalYard" },
  } },
}

return { quests = opening, conversations = conversations }
