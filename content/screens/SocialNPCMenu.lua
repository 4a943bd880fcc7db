-- One person's friendship: the card on the left; on the right, tabs for what the person is like
-- and for the person's own quests, each with a way to follow it or to make friends enough for it.
local npc_card = require "screens/parts/_npc_card"

local CARD_WIDTH, PAGE_WIDTH, PAGE_HEIGHT = 480, 720, 480

local function tab(name, key)
  return cells.tab(name) { text = ui.key(key), min_size = { 220, 0 } }
end

local quest_row = ui.card "QuestRow" { gap = 16, padding = { 20, 14 }, active = false, align = "left",
  ui.picture "HelpHint" { at = "fill", margin = -8, sprite = "ui/frames/selection", active = false, Pulse {} },
  ui.icon "QuestIcon" { size = 72, sprite = "ui/signs/quest" },
  ui.label "QuestText" { text = "", font_size = 28, align = "Left", grow = { 1, 0 } },
  ui.column "QuestButtons" { gap = 12, align = "right", stretch = true,
    ui.button "Help" { text = ui.key "NPCQuestHelp", tone = "gold", sprite = "ui/social/heart", font_size = 28 },
    ui.button "Track" { text = ui.key "QuestTrack", glyph = "pin", font_size = 28 },
  },
  NPCQuestView {
    icon = ref "QuestIcon", decription = ref "QuestText", helpAnimation = ref "HelpHint", help = ref "Help", track = ref "Track",
  },
}

return ui.screen "SocialNPCMenu" {
  ui.backdrop "Backdrop" {},
  ui.panel "Window" { title = ui.key "SocialTitle", layout = "row", gap = 24, padding = { 40, 48 }, align = "top",
    npc_card("Card", { width = CARD_WIDTH, about = false }),
    ui.column "Page" { gap = 16, align = "top_left", stretch = true,
      ui.row "Tabs" { gap = 12, align = "left", tab("AboutTab", "SocialAbout"), tab("QuestsTab", "SocialQuests") },
      ui.box "Panels" { size = { PAGE_WIDTH, PAGE_HEIGHT },
        ui.well "AboutPanel" { at = "fill", padding = { 32, 28 }, align = "top_left",
          ui.label "Description" { text = "", font_size = 32, align = "Left", vertical_align = "Top", width = PAGE_WIDTH - 64 },
        },
        ui.list "QuestsPanel" { at = "fill", gap = 16, padding = 20, quest_row },
      },
    },
    ui.close_button "Exit",
  },
  SocialNPCMenu {
    exit = ref "Exit", npcView = ref "Card", npcDescription = ref "Description", questViewPrefab = ref "QuestRow",
    categories = {
      { button = ref "AboutTab", text = ref "AboutTab/Text", selected = ref "AboutTab/Selected", panel = ref "AboutPanel",
        selectedColor = "#2F682D", deselectedColor = "#4A3728" },
      { button = ref "QuestsTab", text = ref "QuestsTab/Text", selected = ref "QuestsTab/Selected", panel = ref "QuestsPanel",
        selectedColor = "#2F682D", deselectedColor = "#4A3728" },
    },
  },
}
