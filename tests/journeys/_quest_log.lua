-- Prepared saves with quests under way: the quest log as the game keeps it in the save.
--
--   quest_log.start({ at = { 3, 0, 5 } }, { ["Side. Berries"] = { state = "Active", Track = true } })
local play = require "_play"
local shell = require "_shell"

local quest_log = {}

local STATES = { Unassigned = 1, Active = 2, Success = 4, Failure = 8, Abandoned = 16, Grantable = 32,
  ReturnToNPC = 64 }

local function is_list(value)
  if next(value) == nil then return true end
  return value[1] ~= nil
end

--- JSON of a table of strings, numbers, booleans and tables.
local function json(value)
  local kind = type_of(value)
  if kind == "string" then return '"' .. value:gsub('[\\"]', "\\%0"):gsub("\n", "\\n") .. '"' end
  if kind ~= "table" then return tostring(value) end
  local parts = {}
  if is_list(value) then
    for _, each in ipairs(value) do table.insert(parts, json(each)) end
    return "[" .. table.concat(parts, ",") .. "]"
  end
  local names = {}
  for name in pairs(value) do table.insert(names, name) end
  table.sort(names)
  for _, name in ipairs(names) do table.insert(parts, json(name) .. ":" .. json(value[name])) end
  return "{" .. table.concat(parts, ",") .. "}"
end
quest_log.json = json

--- The save string of the quest log: each quest by name with its `state` and other fields over
--- the authored ones, and the script variables.
function quest_log.save_string(quests, variables)
  local changed = {}
  local names = {}
  for name in pairs(quests) do table.insert(names, name) end
  table.sort(names)
  for _, name in ipairs(names) do
    local fields = {}
    for field, value in pairs(quests[name]) do
      if field ~= "state" then fields[field] = value end
    end
    table.insert(changed, { name = name, state = STATES[quests[name].state or "Active"], fields = fields })
  end
  local text = json { quests = { changed = changed, deleted = {} }, variables = variables or {} }
  -- As the save keeps it: apostrophes for double quotes, dollars for backslashes.
  return (text:gsub('"', "'"):gsub("\\", "$"))
end

--- Begins anew from a prepared save with these quests, in that language.
function quest_log.start(sketch, quests, variables, language)
  local saved = make_save(sketch)
  saved.quests = { value = quest_log.save_string(quests, variables) }
  quit()
  start { save = saved, time_of_day = "13:00" }
  if language then
    shell.reach_menu()
    shell.choose_language(language)
  end
  play.enter()
end

--- A quest's state as the save holds it now, by name.
function quest_log.state(name)
  local text = save().quests.value:gsub("'", '"'):gsub("%$", "\\")
  local escaped = name:gsub("[%.%-%+%*%?%[%]%^%$%(%)%%]", "%%%0")
  local state = text:match('"name":"' .. escaped .. '","state":(%d+)')
    or text:match('"name":"' .. escaped .. '"[^}]-"state":(%d+)')
  for word, number in pairs(STATES) do
    if tonumber(state) == number then return word end
  end
  return state and tostring(state) or nil
end

--- Waits up to `seconds` (5) for the saved quest to be in `wanted`, such as "Active"; a quest the
--- log does not hold yet counts as "Unassigned".
function quest_log.expect_state(name, wanted, seconds)
  local function now() return quest_log.state(name) or "Unassigned" end
  for _ = 1, (seconds or 5) * 4 do
    if now() == wanted then return end
    wait(0.25)
  end
  expect_equal(name .. ": " .. now(), name .. ": " .. wanted)
end

--- A quest's state in the running game's log, as a number, by name; nil before the log holds it.
function quest_log.live_state(name)
  for _, quest in ipairs(quests()) do
    if quest.name == name then return quest.state end
  end
end

--- Waits up to `seconds` (5) for the running game's log to hold the quest in `wanted`.
function quest_log.expect_live_state(name, wanted, seconds)
  wait_until(function() return quest_log.live_state(name) == wanted end, seconds or 5)
  expect_equal(name .. ": " .. tostring(quest_log.live_state(name)), name .. ": " .. wanted)
end

local DATE = "%04d\u{2019}-\u{2018}%02d\u{2019}-\u{2018}%02d\u{2019}T\u{2019}%02d\u{2019}:\u{2019}%02d\u{2019}:\u{2019}%02d"

--- The game's date string, `hours` from the device clock.
function quest_log.date_in(hours)
  local y, m, d, hh, mm, ss = clock():match "(%d+)-(%d+)-(%d+)T(%d+):(%d+):(%d+)"
  local at = os.time { year = y, month = m, day = d, hour = hh, min = mm, sec = ss, isdst = false } + hours * 3600
  local t = os.date("*t", at)
  return DATE:format(t.year, t.month, t.day, t.hour, t.min, t.sec)
end

return quest_log
