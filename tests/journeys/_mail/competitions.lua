-- The week's contest on the game server, over real HTTP: the ranking among rivals in the quest
-- log's page, with the player's own line pinned when it is out of sight, its phases and countdowns,
-- and the prize letter that comes after the work has ended.
local craft = require "_craft"
local online = require "_online"
local play = require "_play"

local M = {}

local RIVALS = {
  { nickname = "Ada", wealth = 500, ecology = 80 },
  { nickname = "Boris", wealth = 120, ecology = 35.5 },
  { nickname = "Chen", wealth = 40, ecology = 12 },
}
local PAGE = "QuestsMenu/Leaderboard"

local function open_page()
  tap "GameplayMenu/LeaderboardButton"
  wait_until(PAGE, 5)
  expect(visible "QuestsMenu/LeaderboardTab/Selected", "the cup opens the log on the contest's page")
end

local function close_page()
  tap "QuestsMenu/Exit"
  wait_until(function() return not visible "QuestsMenu" end)
end

local BOARD = PAGE .. "/Ranking/Board"

--- Whether the player's own line is the one of that place, pinned over the list or in it.
local function pinned(place) return visible(BOARD .. "/Pinned/Row" .. place .. "/View/You") end
local function in_list(place) return visible(BOARD .. "/List/Content/Row" .. place .. "/View/You") end

--- Takes a road out of the location, and waits until the next one has loaded.
local function take_road(road, to)
  walk_to(road)
  wait_until(function() return scene() == to end)
  play.wait_for_level()
end

--- Sells five of what the trader in Millbrook buys: carrots, unless another offer is named.
local function earn_gold(offer)
  craft.open "Trader"
  craft.trade(offer or "buys_carrot", 5)
  wait(1)
  craft.close()
  wait(2)
end

--- The prize's pop-up, after a come-back.
local function expect_prize(restart)
  restart()
  wait_until("LeaderboardRewardMenu", 15)
  expect(tonumber(text "LeaderboardRewardMenu/Position") ~= nil, "the pop-up names a place")
  tap "LeaderboardRewardMenu/Collect"
  wait(2)
end

--- With the server started and the player signed in, from Willow Hollow or Millbrook: rivals join,
--- the player sells five of `offer` (carrots by default) to the trader, and the cup shows the
--- ranking with the rivals and the player's own line.
function M.take_part(offer)
  server.rivals(RIVALS)
  if scene() == "WillowHollow" then take_road("RoadToMillbrook", "Millbrook") end
  earn_gold(offer)
  open_page()
  wait_until(PAGE .. "/Ranking", 10)
  local ranking = server.ranking()
  for place, entry in ipairs(ranking) do
    local name = BOARD .. "/List/Content/Row" .. place .. "/View/Line/Name/NameText"
    if place <= 3 and entry.userId:find("^rival") then expect_equal(text(name), entry.nickname) end
  end
  local own = false
  for place = 1, #ranking do own = own or pinned(place) or in_list(place) end
  expect(own, "the player's own line is marked")
  close_page()
end

--- Ends the work, comes back through `restart`, and expects the prize and its letter.
function M.receive_reward(restart)
  server.competition { phase = "break" }
  expect_prize(restart)
  local function prize_letters()
    local letters = {}
    for _, letter in ipairs(server.state().mail.data) do
      if letter.text:find("PRESENTS_COMPETITION_", 1, true) then table.insert(letters, letter) end
    end
    return letters
  end
  -- Reading it reaches the server with the next patch.
  wait_until(function()
    local letters = prize_letters()
    return #letters == 1 and letters[1].isRead
  end, 10)
end

function M.play()
  server.start()
  server.competition { phase = "in-work" }
  server.rivals(RIVALS)
  play.start { location = "millbrook", items = { carrot = 20 } }
  online.sign_in()
  earn_gold()

  -- The ranking, in both languages.
  open_page()
  wait_until(PAGE .. "/Ranking", 10)
  expect(text(PAGE .. "/Ranking/Timing/EndTime"):find("6d 23h", 1, true), "a week of work is left")
  expect(visible "Row1/View/Line/Place/Medal" and not visible "Row4/View/Line/Place/Medal", "the first three have medals")
  expect_equal(text "Row2/View/Line/Ecology/EcologyText", "35%")
  expect(in_list(4), "the player's own line is the fourth")
  screenshot "leaderboard-en"
  close_page()
  online.choose_language "ru"
  open_page()
  wait_until(PAGE .. "/Ranking", 10)
  screenshot "leaderboard-ru"
  close_page()
  online.choose_language "en"

  -- Far down the list, the player's line waits at the bottom edge; when the rank changes, the line
  -- that was pinned goes back to the list with its new player.
  local many = {}
  for index = 1, 30 do many[index] = { nickname = "Rival " .. index, wealth = 2000 - index * 10, ecology = 50 } end
  server.rivals(many)
  open_page()
  wait_until(PAGE .. "/Ranking", 10)
  expect(pinned(34), "the 34th line is pinned at the bottom")
  close_page()
  server.rivals { { nickname = "Dana", wealth = 3000, ecology = 90 } }
  open_page()
  wait_until(PAGE .. "/Ranking", 10)
  expect(pinned(35), "the 35th line is pinned now")
  expect(not visible(BOARD .. "/Pinned/Row34") and not in_list(34), "the 34th line is back in the list, another's")
  wheel("QuestsMenu/List", -60)
  wait(1)
  expect(in_list(35), "at the end of the list, the line is in its place")
  close_page()

  -- The page stays open as the work ends, and turns to the break's countdown.
  server.competition { phase = "in-work", ends_in = 30 }
  play.resume {}
  open_page()
  wait_until(PAGE .. "/Ranking", 10)
  wait_until(function() return text(PAGE .. "/Idle/StartTime"):find("No contest", 1, true) end, 40)
  server.ranking()  -- The server's clock, which stands between its calls, catches up with the game's.
  wait_until(function() return text(PAGE .. "/Idle/StartTime"):find("next contest begins", 1, true) end, 20)
  expect(not visible(PAGE .. "/Ranking"), "no ranking during the break")
  close_page()

  -- A contest that waits for its start counts down to it, and then shows its ranking.
  server.competition { phase = "await-start", ends_in = 20 }
  play.resume {}
  open_page()
  wait_until(function() return text(PAGE .. "/Idle/StartTime"):find("next contest begins", 1, true) end, 10)
  wait_until(function() return text(PAGE .. "/Idle/StartTime"):find("No contest", 1, true) end, 40)
  server.ranking()
  wait_until(PAGE .. "/Ranking", 20)
  close_page()

  -- A status whose start cannot be read counts as none: the page says that no contest is on, and
  -- the next start of the game reads it again.
  local status = server.competition { phase = "in-work" }
  status.startWork = "the day after tomorrow"
  server.answer("GET /api/public/leaderboards", status)
  expect_error "status cannot be read"
  play.resume {}
  open_page()
  wait_until(function() return text(PAGE .. "/Idle/StartTime"):find("No contest", 1, true) end, 10)
  expect(not visible(PAGE .. "/Ranking"), "no ranking from a status that cannot be read")
  close_page()
  play.resume {}
  open_page()
  wait_until(PAGE .. "/Ranking", 10)
  close_page()

  -- The prizes: a letter whose place cannot be read stays in the mail, and the readable one shows
  -- its pop-up.
  earn_gold()
  server.letter("google", { text = "PRESENTS_COMPETITION_first", typeLetter = 1 })
  expect_error "names no place"
  server.competition { phase = "break" }
  expect_prize(function() play.resume {} end)
end

return M
