-- The conversation screen: a panel along the bottom with the speaker's portrait, name and line. A tap
-- anywhere goes on; the player's replies stand as buttons above the panel's right end.
local PORTRAIT = 232

return ui.screen "DialogueMenu" { order = 20,
  ui.box "Next" { at = "fill", Picture { color = "#00000000", blocksPointer = true }, Button { sound = "sounds/click" } },
  ui.column "Replies" { at = "bottom_right", margin = { 0, 0, 120, 330 }, gap = 20, align = "right",
    ui.button "Reply" { tone = "plain", text = "", min_size = { 520, 0 } },
  },
  ui.panel "Window" { at = "bottom_edge", margin = { 120, 0, 120, 32 }, height = 290, layout = "row",
    gap = 40, padding = { 44, 36 }, align = "top_left",
    ui.picture "Frame" { size = PORTRAIT, sprite = "ui/frames/circle", color = "sand",
      ui.icon "Portrait" { at = "fill", margin = 12 },
    },
    ui.column "Words" { grow = true, gap = 12, align = "top_left", stretch = true,
      ui.heading "Name" { text = "", font_size = 44, color = "wood", align = "Left" },
      ui.label "Line" { text = "", font_size = 38, color = "text", align = "Left", vertical_align = "Top", wrap = true, grow = true },
    },
    ui.icon "Hint" { at = "bottom_right", margin = 28, size = 48, glyph = "play", color = "wood" },
  },
  DialogueMenu {
    nameText = ref "Window/Words/Name", lineText = ref "Window/Words/Line", portrait = ref "Window/Frame/Portrait",
    portraitFrame = ref "Window/Frame", nextButton = ref "Next", nextHint = ref "Window/Hint",
    replyButton = ref "Replies/Reply",
  },
}
