-- The quest log: the running quests by group on the left, the chosen one on the right. Its last tab
-- turns to the competition's page.
local leaderboard = require "parts/_leaderboard"

local LIST_WIDTH, DETAILS_WIDTH, HEIGHT, GAP = 520, 700, 600, 24

local tabs = { cells.tab "AllTab" { text = ui.key "QuestsAll", on = true } }
local tab_refs = { ref "AllTab" }
for index = 1, 4 do
  tabs[#tabs + 1] = cells.tab("GroupTab" .. index) { text = "" }
  tab_refs[#tab_refs + 1] = ref("GroupTab" .. index)
end

local entry = ui.box "Entry" { height = 112, active = false,
  ui.picture "Face" { at = "fill", sprite = "ui/frames/card", blocks = true },
  ui.picture "Chosen" { at = "fill", margin = -6, sprite = "ui/frames/selection", active = false },
  ui.row "Line" { at = "fill", padding = { 24, 0 }, gap = 12,
    ui.icon "Pin" { glyph = "pin", size = 40, color = "red", active = false },
    ui.label "Title" { grow = { 1, 0 }, font_size = 28, align = "Left" },
  },
  ui.picture "Dot" { at = "top_right", margin = 4, size = 28, sprite = "ui/frames/circle", color = "red", active = false },
  Button { sound = "sounds/click" },
  QuestView {
    button = ref ".", sub = ref "Chosen", mainRect = ref "Face", selectedRect = ref "Chosen", trackingGo = ref "Pin",
    trackSprite = "ui/frames/card_selected", trackSelectedSprite = "ui/frames/selection",
    defoultSprite = "ui/frames/card", defoultSelectedSprite = "ui/frames/selection",
    selectedQuest = "#2F682D", defoultQuest = "#4A3728", nameQuest = ref "Title", dot = ref "Dot",
  },
}

local group = ui.column "Group" { gap = 12, stretch = true,
  ui.row "Head" { gap = 12, align = "left",
    ui.icon "GroupIcon" { size = 44 },
    ui.heading "GroupName" { font_size = 32, align = "Left" },
  },
  entry,
  QuestGroup { iconGroup = ref "GroupIcon", nameGroup = ref "GroupName", questViewPrefab = ref "Entry" },
}

local description = ui.well "Description" { at = "fill", gap = 16, padding = { 32, 28 }, stretch = true,
  ui.heading "QuestName" { font_size = 38, align = "Left" },
  ui.label "QuestText" { font_size = 28, align = "Left" },
  ui.column "Lines" { gap = 6, stretch = true,
    ui.row "Line" { active = false, align = "left",
      ui.label "LineText" { grow = { 1, 0 }, font_size = 28, align = "Left" },
    },
  },
  ui.column "RewardBlock" { gap = 8, align = "left",
    ui.heading "RewardTitle" { text = ui.key "QuestReward", font_size = 28, color = "faint" },
    ui.row "Rewards" { gap = 20, padding = { 0, 8 }, cells.resource "Reward" { size = 104, active = false } },
  },
  ui.spacer "Room" { grow = true },
  ui.row "Foot" { gap = 20,
    ui.row "Timer" { gap = 8, ui.icon "Clock" { glyph = "clock", size = 34 }, ui.label "TimeLeft" { text = "", font_size = 28, wrap = false } },
    ui.spacer "Between" { grow = { 1, 0 } },
    ui.button "Delete" { text = ui.key "QuestDelete", glyph = "bin", tone = "refusal", font_size = 30 },
    ui.button "Track" { text = ui.key "QuestTrack", glyph = "pin", font_size = 30 },
  },
  QuestDescription {
    nameQuest = ref "QuestName", stagePrefab = ref "Line", descriptionText = ref "QuestText",
    rewardView = ref "RewardBlock", rewardViewPrefab = ref "Reward", energySprite = "ui/signs/energy",
    timerText = ref "TimeLeft", tracking = ref "Track", delete = ref "Delete",
    doneStageQuest = "#3E8637", defoultStageQuest = "#4A3728",
  },
}

return ui.screen "QuestsMenu" {
  ui.backdrop "Backdrop" {},
  ui.panel "Window" { title = ui.key "QuestLog", padding = { 40, 40 }, gap = 24,
    ui.row "Tabs" { width = LIST_WIDTH + GAP + DETAILS_WIDTH, gap = 12, align = "left", tabs,
      ui.spacer "Between" { grow = { 1, 0 } },
      cells.tab "LeaderboardTab" { text = ui.key "LeaderboardTab", sprite = "ui/hud/cup" },
    },
    ui.row "Body" { gap = GAP, align = "top",
      ui.list "Groups" { size = { LIST_WIDTH, HEIGHT }, gap = 24, group },
      ui.box "Details" { size = { DETAILS_WIDTH, HEIGHT },
        ui.well "Hint" { at = "fill",
          ui.label "HintText" { text = ui.key "QuestLogHint", font_size = 30, color = "faint", width = DETAILS_WIDTH - 96 },
        },
        description,
      },
    },
    leaderboard(LIST_WIDTH + GAP + DETAILS_WIDTH, HEIGHT),
    ui.close_button "Exit",
  },
  QuestsMenu {
    close = ref "Exit", typeButtons = tab_refs, questGroupPrefab = ref "Group", questDescription = ref "Description",
    leaderboardTab = ref "LeaderboardTab", questsPage = ref "Body", leaderboardView = ref "Leaderboard",
  },
}
