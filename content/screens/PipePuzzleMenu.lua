-- Over a pipe board: what to do, at the top, and the way out, in the corner, clear of the board.
return ui.screen "PipePuzzleMenu" {
  ui.card "Hint" { at = "top", margin = { 0, 28 }, layout = "row", padding = { 36, 18 }, gap = 20,
    ui.icon "Icon" { glyph = "rotate", size = 56, color = "#3F8F8B" },
    ui.column "Words" { gap = 2, align = "left",
      ui.heading "Title" { text = ui.key "PipePuzzleTitle", font_size = 40, align = "Left", width = 760, wrap = false },
      ui.label "Text" { text = ui.key "PipePuzzleHint", font_size = 30, align = "Left", width = 760 },
    },
  },
  ui.button "Leave" { at = "bottom_left", margin = 40, text = ui.key "PipePuzzleLeave", glyph = "back", tone = "plain",
    min_size = { 300, 0 },
  },
  PipePuzzleMenu { exitButton = ref "Leave" },
}
