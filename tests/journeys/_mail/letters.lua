-- The mailbox at home and its letters: the marker, each kind of letter read, one whose items do
-- not fit, the version's letter, and Vera's parcel. The story calls `read_mail` and
-- `finish_parcel` from wherever it stands.
local play = require "_play"
local lead = require "_story/_lead"
local people = require "_people"
local shell = require "_shell"

local M = {}

M.titles = { parcel = "The lost parcel" }

local PARCEL = "Vera. The lost parcel"
local MAILBOX = { 25, 0, -12.5 } -- Before its door.
local IDS = { gold = 1, crystal = 2, tea = 23, tomato_seeds = 42, wood = 60, stone = 61 }
local VERSION_LETTER = "VERSION_0.1.0"

local function letter(text, type_letter, items, quest_name)
  local stacks = {}
  for name, count in pairs(items or {}) do table.insert(stacks, { id = IDS[name], count = count }) end
  return { text = text, typeLetter = type_letter, items = stacks, questName = quest_name or "", isRead = false }
end

--- The save's letter with that text, or nil.
local function stored(text)
  for _, each in ipairs(save().mail and save().mail.data or {}) do
    if each.text == text then return each end
  end
end

--- Begins at home before the mailbox, with these letters waiting, and the parcel's quest not yet
--- begun unless `parcel_done`.
local function start_with(letters, sketch, language)
  sketch = sketch or {}
  sketch.at = sketch.at or MAILBOX
  local saved = make_save(sketch)
  saved.mail = { data = letters }
  saved.quests.value = saved.quests.value:gsub("'name':'" .. PARCEL:gsub("%.", "%%.") .. "','state':4",
    "'name':'" .. PARCEL .. "','state':1")
  quit()
  start { save = saved, time_of_day = "13:00" }
  if language then
    shell.reach_menu()
    shell.choose_language(language)
  end
  play.enter()
end

local function marker_shows() return visible "Markers/Marker" end

--- At the mailbox: opens the mail.
function M.open()
  walk_to("MailBox", 1.4)
  wait(0.6)
  tap "ActionButton"
  wait_until("MailMenu/Exit", 5)
  wait(0.4)
end

function M.close()
  tap "MailMenu/Exit"
  wait_until(function() return not visible "MailMenu" end, 3)
  wait(0.3)
end

--- The rows of the shown tab that can be opened.
local function unread_rows()
  local rows = {}
  for _, widget in ipairs(widgets()) do
    if widget.path:match "MailMenu/.*/Row%d+/Open$" then table.insert(rows, widget.path) end
  end
  table.sort(rows, function(a, b) return position(a).y > position(b).y end)
  return rows
end

--- Whether the shown tab has a letter to open.
function M.has_unread() return #unread_rows() > 0 end

--- Opens the first unread letter of the shown tab, and gives what it says and whom it is from.
function M.open_first(picture)
  local rows = unread_rows()
  expect(#rows > 0, "no unread letter to open")
  tap(rows[1])
  wait_until("MailMenu/Done", 3)
  wait(0.3)
  if picture then screenshot(picture) end
  return text "MailMenu/LetterText", text "MailMenu/Letter/Head/From"
end

--- Closes the opened letter, which reads it, and lets the message about a full bag go by.
function M.done()
  tap "MailMenu/Done"
  wait(0.6)
  if visible "MessagePanel" then
    local said = text "MessagePanel/Text"
    tap "MessagePanel/Ok"
    wait_until(function() return not visible "MessagePanel" end, 3)
    return said
  end
end

--- Reads every unread letter of both tabs.
local function read_every_tab()
  for _, tab in ipairs { "MailMenu/GamingTab", "MailMenu/SystemTab" } do
    tap(tab)
    wait(0.3)
    while #unread_rows() > 0 do
      M.open_first()
      expect(M.done() == nil, "a letter's items do not fit")
    end
  end
end

--- Names of the running quests that the save's log holds.
local function running_quests()
  local names, log = {}, save().quests.value
  for name, state in log:gmatch "'name':'([^']+)','state':(%d+)" do
    if state == "2" or state == "64" then names[name] = true end
  end
  return names
end

--- Goes home, walks to the mailbox, reads every unread letter and takes its items, and gives the
--- names of the quests that reading started.
function M.read_mail()
  if scene() ~= "WillowHollow" then
    if scene() == "WorksYard" then lead.take_road("RoadToMillbrook", "Millbrook") end
    if scene() ~= "WillowHollow" then lead.take_road("RoadToWillowHollow", "WillowHollow") end
  end
  walk_to(MAILBOX, 1.5)
  wait_until(marker_shows, 5)
  local before = running_quests()
  M.open()
  read_every_tab()
  M.close()
  lead.settle(1)
  wait(2)
  local started = {}
  for name in pairs(running_quests()) do
    if not before[name] then table.insert(started, name) end
  end
  return started
end

--- Fetches the parcel from Vera in Millbrook, from wherever the player is. The gift offer then
--- comes up, and is left open.
function M.finish_parcel()
  if scene() == "WorksYard" then lead.take_road("RoadToMillbrook", "Millbrook") end
  if scene() ~= "Millbrook" then lead.take_road("RoadToMillbrook", "Millbrook") end
  lead.follow(M.titles.parcel)
  expect_equal(people.use "Vera", "NPCMenu")
  local lines = people.quest_talk()
  expect(#lines >= 2, "Vera hands the parcel over in " .. #lines .. " lines")
  people.leave()
  wait_until(function() return lead.quest() ~= lead.say(M.titles.parcel) end, 5)
end

function M.play()
  -- Four letters wait, and the version's own comes a second after the start.
  start_with {
    letter("VERA_WELCOME", 0, { tomato_seeds = 3, tea = 1 }, "Vera. Order board"),
    letter("VERA_PARCEL", 0, {}, PARCEL),
    letter("RESET_SAVE", 1, { stone = 2 }),
  }
  wait_until(marker_shows, 5)
  wait_until(function() return stored(VERSION_LETTER) end, 5)
  M.open()
  expect_equal(text "MailMenu/GamingCount", "2/2")
  expect_equal(text "MailMenu/SystemCount", "2/2")
  screenshot "mail-menu-en"

  -- A letter with items, naming a quest that is behind the player: the items, and no quest.
  local body, from = M.open_first "letter-en"
  expect(body:match "Welcome to the neighbourhood", "the letter says: " .. body)
  expect_equal(from, "From: Vera")
  expect(M.done() == nil)
  expect(stored("VERA_WELCOME").isRead, "the welcome letter stays unread")
  expect_equal(text "MailMenu/GamingCount", "1/2")
  -- The letter that starts Vera's errand.
  local _, parcel_from = M.open_first()
  expect_equal(parcel_from, "From: Vera")
  M.done()
  -- The system's: the refund, and the version's letter with its crystals.
  tap "MailMenu/SystemTab"
  wait(0.3)
  local _, system_from = M.open_first()
  expect_equal(system_from, "From: Developers")
  M.done()
  M.open_first()
  M.done()
  expect_equal(text "MailMenu/SystemCount", "0/2")
  expect_equal(#unread_rows(), 0)
  M.close()
  expect(not marker_shows(), "the marker stays after the last letter")
  expect_equal(play.held(IDS.tomato_seeds), 3)
  expect_equal(play.held(IDS.stone), 2)
  expect(running_quests()[PARCEL] == nil, "the authored parcel quest runs itself")
  local errand
  for name in pairs(running_quests()) do
    if name:match("^%d+%. " .. PARCEL:gsub("%.", "%%.") .. "$") then errand = name end
  end
  expect(errand, "reading Vera's letter starts no parcel errand")

  -- The version's letter comes once: not again after a restart, read as it is.
  play.resume { after = 60 }
  wait(2)
  local count = 0
  for _, each in ipairs(save().mail.data) do
    if each.text == VERSION_LETTER then count = count + 1 end
  end
  expect_equal(count, 1)
  expect(not marker_shows(), "a read version letter came again")

  -- And the errand: Vera hands the parcel over in Millbrook.
  M.finish_parcel()
  expect(running_quests()[errand] == nil, "the parcel errand still runs")
  -- What was in it is the chat server's gift, which is offered then.
  require("_mail/offer").claim()

  -- A full bag: the letter stays unread, and is read once there is room.
  start_with({ letter("RESET_SAVE", 1, { stone = 3 }) }, { bag = 2, items = { wood = 100 } })
  wait_until(function() return stored(VERSION_LETTER) end, 5)
  M.open()
  tap "MailMenu/SystemTab"
  wait(0.3)
  -- The refund came first, so its row is the first unread one.
  M.open_first()
  expect_equal(M.done(), "There is no room in your bag.")
  expect_equal(text "MailMenu/SystemCount", "2/2")
  M.close()
  wait(2)
  expect(not stored("RESET_SAVE").isRead, "a letter that did not fit was read")
  expect_equal(play.held(IDS.stone), 0)
  -- Room in the bag, and the letter is read.
  local saved = save()
  for _, list in pairs(saved.inventory) do
    if type_of(list) == "table" and list.data then
      for _, stack in ipairs(list.data) do
        if stack.id == IDS.wood then stack.count = 0 stack.id = 0 end
      end
    end
  end
  quit()
  start { save = saved, time_of_day = "13:00" }
  play.enter()
  M.open()
  read_every_tab()
  M.close()
  expect(stored("RESET_SAVE").isRead, "the letter stays unread with room in the bag")
  expect_equal(play.held(IDS.stone), 3)

  -- In Russian.
  start_with({
    letter("VERA_WELCOME", 0, { tomato_seeds = 3, tea = 1 }, "Vera. Order board"),
    letter("RESET_SAVE", 1, { stone = 2 }),
  }, {}, "ru")
  wait_until(function() return stored(VERSION_LETTER) end, 5)
  M.open()
  screenshot "mail-menu-ru"
  M.open_first "letter-ru"
  M.done()
  M.close()

  -- The story's own step, from a save with the two letters of Vera's chapter.
  start_with({ letter("VERA_WELCOME", 0, { tomato_seeds = 3, tea = 1 }, "Vera. Order board"),
    letter("VERA_PARCEL", 0, {}, PARCEL) }, { location = "millbrook" })
  local started = M.read_mail()
  expect_equal(#started, 1)
  expect(started[1]:match(PARCEL:gsub("%.", "%%.") .. "$"), "reading started " .. tostring(started[1]))
end

return M
