-- How the story leads: the quest box, the player's own words, and the rewards and the chapters'
-- closing films that come between.
local bag = require "_bag"
local craft = require "_craft"
local films = require "_films"
local lesson = require "_lesson"
local play = require "_play"
local site = require "_site"
local store = require "_store"
local work = require "_work"

local lead = {}

--- The language that the story is played in, as the player chose it last.
lead.language = "en"

local said = {}

--- A text of the game, given in English, as it shows in the chosen language: by the entry of that
--- English text in the table, the quests' by default. A recipe's or a building's quest is its verb
--- and the goods' name.
function lead.say(english, table_name)
  if lead.language == "en" then return english end
  local id = lead.language .. "/" .. (table_name or "Quests") .. "/" .. english
  if not said[id] then
    local verb, goods = english:match "^(%a+:) (.+)$"
    if verb and (verb == "Make:" or verb == "Build:") then
      said[id] = translate("Quests", verb) .. " " .. translate("Items", goods)
    else
      said[id] = translate(table_name or "Quests", english)
    end
  end
  return said[id]
end

--- The title of the quest in the HUD's quest box, or nil while none shows.
function lead.quest()
  if not visible "QuestsView/Name" then return nil end
  return text "QuestsView/Name"
end

--- Waits until the quest box shows that title, and takes a picture of it if asked.
function lead.expect_quest(title, picture, seconds)
  films.watch()
  title = lead.say(title)
  wait_until(function() return lead.quest() == title end, seconds or 10)
  if picture then
    wait(0.5)
    screenshot(picture)
  end
end

--- The first line of the quest box under the title, or nil.
function lead.stage()
  for _, path in ipairs { "QuestsView/Stage1/TextAll", "QuestsView/Stage1/Text" } do
    if visible(path) then return text(path) end
  end
end

--- Takes a road out of the location, and waits until the next one has loaded.
function lead.take_road(road, to)
  films.watch()
  walk_to(road)
  wait_until(function() return scene() == to end)
  play.wait_for_level()
  wait(1.5)
end

--- The quest log's entries that can be pressed: "Entry1", "Entry2" in each group.
local function entries()
  local found = {}
  for _, widget in ipairs(widgets()) do
    if widget.path:match "QuestsMenu/.*/Entry%d+$" then table.insert(found, widget.path) end
  end
  return found
end

--- The quest log's entry of that title, scrolled into sight, or nil.
function lead.entry(title)
  title = lead.say(title)
  local function find()
    for _, entry in ipairs(entries()) do
      if text(entry .. "/Title") == title then return entry end
    end
  end
  local last
  for turn = 1, 16 do
    local entry = find()
    local list = position "QuestsMenu/Groups"
    if entry then
      local off = list.y - position(entry).y
      -- Near the middle, or as near as the list scrolls, at either end of it.
      if math.abs(off) < 200 or off == last then return entry end
      last = off
      wheel("QuestsMenu/Groups", off > 0 and -1 or 1)
    else
      wheel("QuestsMenu/Groups", turn <= 8 and -1 or 1)
    end
    wait(0.2)
  end
end

--- Has the quest box follow that quest, by the quest log if it follows another, such as an errand
--- of Pixel's.
function lead.follow(title)
  wait(0.5)
  if lead.quest() == lead.say(title) then return end
  lead.open_log()
  lead.track(title)
  lead.close_log()
  lead.expect_quest(title)
end

--- Opens the quest log, and gives the titles that it lists.
function lead.open_log()
  tap "QuestButton"
  wait_until "QuestsMenu/Groups"
  wait(0.3)
  local titles = {}
  for _, entry in ipairs(entries()) do table.insert(titles, text(entry .. "/Title")) end
  return titles
end

function lead.close_log()
  tap "QuestsMenu/Exit"
  wait_until(function() return not visible "QuestsMenu" end, 2)
  wait(0.3)
end

--- In the open quest log: shows a quest's details, and has the quest box follow it.
function lead.track(title, picture)
  local entry = lead.entry(title)
  expect(entry, "the quest log lists no \"" .. lead.say(title) .. "\"")
  tap(entry)
  wait_until(function() return text "QuestsMenu/QuestName" == lead.say(title) end, 2)
  if visible "QuestsMenu/Track" then tap "QuestsMenu/Track" end
  wait(0.3)
  if picture then screenshot(picture) end
end

--- Reads a conversation to its end, a tap a line, and gives the lines it showed and who said each.
function lead.listen(seconds)
  local lines, speakers = {}, {}
  wait_until("DialogueMenu/Line", seconds or 5)
  while visible "DialogueMenu/Line" do
    table.insert(lines, text "DialogueMenu/Line")
    table.insert(speakers, text "DialogueMenu/Window/Words/Name")
    tap "DialogueMenu/Next"
    wait(0.3)
  end
  films.watch(0.3)
  return lines, speakers
end

--- Takes what a reward pop-up shows, after a look at it.
function lead.collect(picture, seconds)
  films.watch(0.3)
  wait_until("RewardMenu/Collect", seconds or 5)
  expect(visible "RewardMenu/Entries", "the reward pop-up shows nothing")
  if picture then screenshot(picture) end
  tap "RewardMenu/Collect"
  wait_until(function() return not visible "RewardMenu" end, 3)
end

--- Lets whatever has come up go by: conversations are read through and rewards taken, until for
--- `quiet` seconds nothing more comes.
function lead.settle(quiet)
  quiet = quiet or 2.5
  local still = 0
  while still < quiet do
    if films.watch() then
      still = 0
    elseif visible "DialogueMenu/Next" then
      tap "DialogueMenu/Next"
      still = 0
    elseif visible "RewardMenu/Collect" then
      tap "RewardMenu/Collect"
      still = 0
    else
      still = still + 0.25
    end
    wait(0.25)
  end
end

--- Travels to that location along the story's roads: the hollow, Millbrook and the Works' yard lie
--- in a line, and the hall behind the yard's gate.
function lead.go(to)
  if scene() == to then return end
  if scene() == "WorksHall" then lead.take_road("GateToYard", "WorksYard") end
  if scene() == "WorksYard" and to ~= "WorksYard" then lead.take_road("RoadToMillbrook", "Millbrook") end
  if scene() == "WillowHollow" and to ~= "WillowHollow" then lead.take_road("RoadToMillbrook", "Millbrook") end
  if scene() == "Millbrook" and to == "WillowHollow" then lead.take_road("RoadToWillowHollow", "WillowHollow") end
  if scene() == "Millbrook" and to == "WorksYard" then lead.take_road("RoadToTheWorks", "WorksYard") end
  expect_equal(scene(), to)
end

--- Has the quest box follow an errand, from the quest log's page of side quests.
function lead.follow_errand(title, picture)
  wait(0.5)
  if lead.quest() ~= lead.say(title) then
    lead.open_log()
    tap "QuestsMenu/GroupTab3"
    wait(0.3)
    lead.track(title)
    lead.close_log()
  end
  lead.expect_quest(title, picture)
end

--- How many of an item, by its English name, the bag's screen shows in all its cells.
function lead.held(english)
  local name = lead.say(english, "Items")
  bag.open()
  -- A full bag shows a lesson on buying room in it, which is followed.
  if lesson.showing() then lesson.follow(0.5) end
  local total = 0
  for index = 1, 200 do
    local cell = "Bag/Cell" .. index
    if not visible("InventoryMenu/" .. cell) then break end
    if visible("InventoryMenu/" .. cell .. "/Busy") then
      bag.select(cell)
      if text "ItemPopup/ItemName" == name then
        total = total + (visible("InventoryMenu/" .. cell .. "/CountText") and bag.count(cell) or 1)
      end
      bag.deselect()
    end
  end
  bag.close()
  wait(0.3)
  return total
end

--- Stone in the bag, as many as wanted: in the hollow, the grove's boulders and the yard's first, but
--- not the ember stone among them, whose ore is for the forge. They grow again only as the land is
--- clean, so what they lack comes from the mine in Millbrook, which digs stone by itself and keeps
--- it until it is taken, with a picture of it the first time. It ends in the hollow.
function lead.stone(wanted, picture)
  if scene() == "WillowHollow" then
    for _, boulder in ipairs { "Stone1", "Stone2", "Stone4", "Stone5", "YardStone1", "YardStone2" } do
      if visible(boulder .. "/Solid") then work.clear(boulder) end
    end
    lead.settle(1)
  end
  if lead.held "Stone" < wanted then
    lead.go "Millbrook"
    for turn = 1, 10 do
      site.open("Mine", "MiningMenu")
      if turn == 1 then screenshot(picture or "mine-stone") end
      if visible "MiningMenu/TakeAll" then tap "MiningMenu/TakeAll" end
      wait(0.5)
      tap "MiningMenu/Exit"
      lead.settle(1)
      if lead.held "Stone" >= wanted then break end
      wait(30)
    end
  end
  lead.go "WillowHollow"
  expect(lead.held "Stone" >= wanted, "the hollow and the mine give too little stone for " .. wanted)
end

--- Scrap in the bag, as many as wanted, from the hollow's skip, which never runs out.
function lead.scrap(wanted)
  lead.go "WillowHollow"
  for _ = 1, wanted do
    if lead.held "Scrap metal" >= wanted then break end
    work.use "Skip1"
    wait(1.5)
    lead.settle(0.5)
  end
  expect(lead.held "Scrap metal" >= wanted, "the skip gives too little scrap: " .. wanted .. " wanted")
end

local function free_in_storage()
  local free = 0
  for index = 1, 200 do
    local cell = "StorageMenu/Bag/Cell" .. index
    if not visible(cell) then break end
    if not visible(cell .. "/Busy") then free = free + 1 end
  end
  return free
end

--- Room in the bag for so many more kinds of thing, each a cell of its own: bought for crystals, and,
--- in a bag that can grow no more, made in the house, where what is not in `keep` (English names)
--- goes into the dresser, or the stock, until so many cells are free. It starts and ends in the
--- hollow.
function lead.put_away(wanted, keep_names)
  bag.make_room(wanted)
  bag.open()
  local free = bag.free_cells()
  bag.close()
  if free >= wanted then return end
  local keep = {}
  for _, english in ipairs(keep_names) do keep[lead.say(english, "Items")] = true end
  store.go_in()
  for _, container in ipairs { "Dresser", "Stock" } do
    store.open(container)
    if container == "Dresser" then screenshot "dresser-put-away" end
    for index = 1, 200 do
      if free_in_storage() >= wanted then break end
      local cell = "StorageMenu/Bag/Cell" .. index
      if not visible(cell) then break end
      if visible(cell .. "/Busy") then
        tap(cell)
        wait_until("ItemPopup/ItemName", 3)
        if visible "ItemPopup/ItemName" and not keep[text "ItemPopup/ItemName"] and visible "ItemPopup/Add" then
          tap "ItemPopup/Add"
          wait(0.4)
        end
        if visible "ItemPopup/ItemName" then tap { 10, 10 } end
        wait(0.2)
        -- A storage that takes no more says so; the player reads it and goes on.
        lead.settle(0.3)
        if not visible "StorageMenu/Exit" then store.open(container) end
      end
    end
    free = free_in_storage()
    store.close()
    wait(0.3)
    if free >= wanted then break end
  end
  store.go_out()
  lead.settle(0.5)
end

--- Makes so many at the workbench, and lets what comes of it go by.
function lead.make(recipe, count)
  craft.make(recipe, count)
  lead.settle(1)
end

return lead
