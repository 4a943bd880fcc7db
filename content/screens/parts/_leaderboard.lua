-- The competition's page of the quest log: the ranking with the player's own line kept in sight, the
-- time left, and what to wait for when none runs.
local ROW, SPACING = 76, 20
local PLACE, NAME, NUMBER = 88, 420, 200
local MEDALS = { "#F2B84B", "#C9CED6", "#D08A4E" }

--- The five columns of a line, each with what it holds.
local function columns(place, nickname, wealth, ecology, score)
  return {
    ui.box "Place" { size = { PLACE, ROW - 16 }, place },
    ui.box "Name" { size = { NAME, ROW - 16 }, nickname },
    ui.row "Wealth" { size = { NUMBER, ROW - 16 }, gap = 8, wealth },
    ui.box "Ecology" { size = { NUMBER - 40, ROW - 16 }, ecology },
    ui.box "Score" { size = { NUMBER - 40, ROW - 16 }, score },
  }
end

local function head(key)
  return ui.heading "Head" { at = "fill", text = ui.key(key), font_size = 28, color = "faint", wrap = false }
end

local function number(name)
  return ui.label(name) { at = "fill", text = "0", font = "Bold", font_size = 30, wrap = false }
end

local row = ui.box "Row" { height = ROW,
  ui.box "View" { at = "fill",
    ui.card "Face" { at = "fill", layout = false, blocks = false },
    ui.card "Mine" { at = "fill", layout = false, blocks = false, selected = true, active = false },
    ui.row "Line" { at = "fill", gap = 16, padding = { 24, 0 }, align = "left", columns(
      {
        ui.picture "Medal" { size = 56, sprite = "ui/frames/circle", color = "gold", active = false },
        ui.heading "PlaceText" { at = "fill", text = "1", font_size = 32, wrap = false },
      },
      ui.label "NameText" { at = "fill", text = "", font_size = 30, align = "Left", wrap = false, markup = false },
      { ui.icon "Coin" { size = 40, sprite = "icons/gold" }, ui.label "WealthText" { text = "0", font = "Bold", font_size = 30, wrap = false } },
      number "EcologyText",
      number "ScoreText") },
    ui.pill "You" { at = "right", margin = { 16, 0 }, height = 44, color = "green", active = false,
      ui.label "YouText" { text = ui.key "LeaderboardYou", font = "Bold", font_size = 26, color = "white", wrap = false },
    },
  },
  PlayerLeaderboardView {
    view = ref "View", positionText = ref "PlaceText", nameText = ref "NameText", wealthText = ref "WealthText",
    ecologyText = ref "EcologyText", scoreText = ref "ScoreText",
    top = { ref "Medal" }, currentPlayer = { ref "Mine", ref "You" },
    medal = ref "Medal", medalColors = MEDALS,
  },
}

return function(width, height)
  local board = height - 56 - (ROW - 16) - 2 * 12
  return ui.box "Leaderboard" { size = { width, height }, active = false,
    -- What shows while there is no ranking: a competition to wait for, or none.
    ui.well "Idle" { at = "fill", gap = 24, padding = { 64, 48 },
      ui.icon "Cup" { size = 176, sprite = "ui/hud/cup" },
      ui.heading "StartTime" { text = "", font_size = 34, width = width - 160, markup = true },
    },
    ui.column "Ranking" { at = "fill", gap = 12, stretch = true, active = false,
      ui.row "Timing" { height = 56, gap = 12, align = "left", padding = { 8, 0 },
        ui.icon "Clock" { glyph = "clock", size = 40 },
        ui.heading "EndTime" { text = "", font_size = 32, wrap = false, markup = true },
      },
      ui.row "Heads" { height = ROW - 16, gap = 16, padding = { 48, 0 }, align = "left", columns(
        head "LeaderboardPlace", head "LeaderboardPlayer",
        { ui.icon "Coin" { size = 36, sprite = "icons/gold" }, ui.heading "Head" { text = ui.key "LeaderboardWealth", font_size = 28, color = "faint", wrap = false } },
        head "LeaderboardEcology", head "LeaderboardScore") },
      ui.box "Board" { size = { width, board },
        ui.list "List" { at = "fill", gap = SPACING, padding = { 24, 0 },
          row,
          ui.box "Empty" { height = ROW, active = false },
        },
        -- Over the list, unclipped: where the player's own line is pinned.
        ui.box "Pinned" { at = "fill", margin = { 24, 0 } },
      },
    },
    ui.icon "Loading" { size = 112, sprite = "ui/signs/wheel", active = false, FadeGroup {}, WaitSign { wheel = ref "." } },
    LeaderboardView {
      activeLeaderboard = ref "Ranking", leaderboardStartTime = ref "StartTime", leaderboardEndTime = ref "EndTime",
      loadbar = ref "Loading", playerViewPrefab = ref "Row", scrollRect = ref "List", viewport = ref "List",
      content = ref "List/Content", contentEmpty = ref "Pinned", empty = ref "Empty", spacing = SPACING,
    },
  }
end
