-- Over a pipe board: what to do, under the energy bar, and the way out, in the corner, clear of the
-- board. The money stays in sight at the top right.
return ui.screen "PipePuzzleMenu" {
  ui.card "Hint" { at = "top_left", margin = { 28, 104 }, layout = "row", padding = { 28, 16 }, gap = 16,
    ui.icon "Icon" { glyph = "rotate", size = 48, color = "#3F8F8B" },
    ui.column "Words" { gap = 2, align = "left",
      ui.heading "Title" { text = ui.key "PipePuzzleTitle", font_size = 36, align = "Left", width = 560, wrap = false },
      ui.label "Text" { text = ui.key "PipePuzzleHint", font_size = 28, align = "Left", width = 560 },
    },
  },
  ui.button "Leave" { at = "bottom_left", margin = 40, text = ui.key "PipePuzzleLeave", glyph = "back", tone = "plain",
    min_size = { 300, 0 },
  },
  PipePuzzleMenu { exitButton = ref "Leave" },
}
