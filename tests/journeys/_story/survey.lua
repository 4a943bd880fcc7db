-- What the road comes to at each chapter's end: the game-clock time that the chapter took, the money
-- that the player holds then, and the kinds of quest met so far.
local survey = {}

local KINDS = {
  "FindItem", "Build", "Destruction", "Trigger", "Foundation", "Upgrade", "Interact", "Puzzle", "TalkNPC",
  "RelationNPC", "UpgradeToBuild", "RemoveItemFromBuild",
}
local CLOSINGS = { "person", "monologue", "itself" }

local began, skipped, seen = nil, 0, {}

--- Seconds of the device clock.
local function now()
  local year, month, day, hour, minute, second = clock():match "^(%d+)-(%d+)-(%d+)T(%d+):(%d+):([%d.]+)"
  return os.time { year = year, month = month, day = day, hour = hour, min = minute, sec = 0 } + tonumber(second)
end

--- The counter's number, or "-" while the HUD does not show it.
local function count(path) return visible(path) and text(path) or "-" end

--- A number of the HUD's counters, 0 for one that it hides.
local function amount(path) return tonumber(visible(path) and text(path):match "%d+" or 0) end

--- The money of the HUD's counters: the coins, which it shows in gold, silver and bronze of a
--- hundred to the next, the crystals and the tickets.
function survey.money()
  local coins = (amount "Coins/Gold/Count" * 100 + amount "Coins/Silver/Count") * 100 + amount "Coins/Bronze/Count"
  return ("coins %d, crystals %s, tickets %s"):format(coins, count "Crystals/Count", count "Tickets/Count")
end

--- Takes note of the quests that the log has taken up, which a quest made in play leaves once done.
local function look()
  for _, quest in ipairs(quests()) do
    if quest.kind then seen[quest.kind] = true end
    if quest.closing then seen[quest.closing] = true end
    if quest.phone then seen.phone = true end
  end
end

--- The road begins: the clock counts from here.
function survey.begin()
  began, skipped, seen = now(), 0, {}
end

--- Time that the road leaves out, as when the game stays closed for so long.
function survey.skip(seconds) skipped = skipped + seconds end

--- Logs the chapter's time and the money at its end.
function survey.chapter_done(name)
  look()
  local seconds = now() - began - skipped
  log(("chapter %s: %d min %02d s of game time; %s"):format(name, seconds // 60, math.floor(seconds % 60), survey.money()))
  began, skipped = now(), 0
end

--- What the road has not met: kinds of quest, ways of closing, and the phone. It is logged.
function survey.missing()
  look()
  local missing = {}
  for _, name in ipairs(KINDS) do
    if not seen[name] then table.insert(missing, name) end
  end
  for _, name in ipairs(CLOSINGS) do
    if not seen[name] then table.insert(missing, "closing " .. name) end
  end
  if not seen.phone then table.insert(missing, "phone") end
  log("the road has met every kind of quest, way of closing and the phone but: "
    .. (#missing > 0 and table.concat(missing, ", ") or "none"))
  return missing
end

return survey
