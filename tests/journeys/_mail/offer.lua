-- The chat server's gift, which Vera's lost parcel brings: it appears as the quest is done, waits
-- while it is closed unclaimed, comes back at the next arrival in a location, and gives its items
-- once.
local bag = require "_bag"
local letters = require "_mail/letters"
local lead = require "_story/_lead"
local play = require "_play"
local shell = require "_shell"

local M = {}

--- The quest that makes the gift available, as the quest log names it.
M.quest = "Vera. The lost parcel"

--- What the gift holds, in the order of its lines, with the names that the bag shows.
local GIFT = {
  { count = 15 }, -- crystals, which the purse counts
  { count = 3, name = { en = "Pumpkin soup", ru = "Тыквенный суп" } },
  { count = 4, name = { en = "Biofuel", ru = "Биотопливо" } },
  { count = 6, name = { en = "Tomato seeds", ru = "Семена томата" } },
}
local TITLE = { en = "Thank you for joining us!", ru = "Спасибо, что вы с нами!" }

local function crystals() return tonumber(text("Crystals/Count"):match "%d+") end

--- Whether the bag or the equipment holds an item of that shown name.
local function is_carried(name)
  if bag.find(name) then return true end
  for slot = 1, 6 do
    local cell = "Gear" .. slot
    if visible("InventoryMenu/" .. cell .. "/Busy") then
      bag.select(cell)
      local found = text "ItemPopup/ItemName" == name
      bag.deselect()
      if found then return true end
    end
  end
  return false
end

local function is_open() return visible "DiscordOfferMenu/Claim" end

--- Waits for the gift's screen, and checks that it shows a line for each item. The quest's own
--- reward comes first, and the gift waits until it has been taken.
local function expect_offer(seconds)
  wait_until(function()
    if visible "RewardMenu/Collect" then tap "RewardMenu/Collect" end
    return is_open()
  end, seconds or 5)
  wait(0.5)
  expect(text "DiscordOfferMenu/Title/Text" ~= "", "the gift has a title")
  expect(text "DiscordOfferMenu/Description" ~= "", "and a description")
  for index, item in ipairs(GIFT) do
    expect_equal(text("DiscordOfferMenu/Line" .. index .. "/CountText"), "x" .. item.count)
  end
  expect(not visible("DiscordOfferMenu/Line" .. (#GIFT + 1)), "a line for each item, and no more")
end

--- Expects the gift's screen, checks its lines, claims it, and expects its items: the crystals in
--- the purse, and the rest in the bag or the equipment.
function M.claim()
  expect_offer()
  local language = text "DiscordOfferMenu/Title/Text" == TITLE.ru and "ru" or "en"
  local before = crystals()
  tap "DiscordOfferMenu/Claim"
  wait_until(function() return not visible "DiscordOfferMenu" end)
  wait(1)
  expect_equal(crystals(), before + GIFT[1].count)
  bag.open()
  for index = 2, #GIFT do
    local name = GIFT[index].name[language]
    expect(is_carried(name), name .. " is carried")
  end
  bag.close()
end

--- The gift stays away however long the player waits.
local function expect_no_offer()
  wait(3)
  expect(not is_open(), "the gift is not offered")
end

--- A prepared save at home with every quest behind the player but `M.quest`, whose letter waits in
--- the mailbox: reading it files the quest as a player's letter does.
local function parcel_waiting()
  local saved = make_save { at = { 25, 0, -12.5 } }
  local done = ("'name':'%s','state':4"):format(M.quest)
  saved.quests.value = saved.quests.value:gsub(done:gsub("%p", "%%%0"), (done:gsub("4$", "1")))
  saved.mail = { data = { { text = "VERA_PARCEL", typeLetter = 0, items = {}, questName = M.quest, isRead = false } } }
  return saved
end

function M.play()
  quit()
  start { save = parcel_waiting(), time_of_day = "13:00" }
  play.enter()
  letters.read_mail()
  letters.finish_parcel()
  expect_offer()
  expect_equal(text "DiscordOfferMenu/Title/Text", TITLE.en)
  screenshot "offer-en"

  -- Closed, it gives nothing, and stays away from this place.
  local purse = crystals()
  tap "DiscordOfferMenu/Close"
  wait_until(function() return not visible "DiscordOfferMenu" end)
  expect_no_offer()
  expect_equal(crystals(), purse)

  -- At home it is offered again, and closed once more.
  lead.take_road("RoadToWillowHollow", "WillowHollow")
  expect_offer()
  tap "DiscordOfferMenu/Close"
  wait_until(function() return not visible "DiscordOfferMenu" end)

  -- And at the next start, in Russian, when it is claimed.
  restart {}
  shell.reach_menu()
  shell.choose_language "ru"
  play.enter()
  expect_offer()
  expect_equal(text "DiscordOfferMenu/Title/Text", TITLE.ru)
  screenshot "offer-ru"
  M.claim()

  -- Once claimed, it is gone.
  play.resume {}
  expect_no_offer()
end

return M
