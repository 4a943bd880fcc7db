-- The recycling machine: first the rubbish in the bag, of which a tap describes one and offers to sort
-- it; then, while the game is played on the machine's tubes, only an undo button, its price once the
-- free undos are spent, and a way out. The grid grows as the gift menu's does.
local CELL, GAP, PADDING = 120, 12, 20

return ui.screen "GarbageSortMenu" {
  ui.box "Select" { at = "fill",
    ui.backdrop "Backdrop" {},
    ui.panel "Window" { title = ui.key "SortTitle", padding = { 40, 48 }, gap = 16,
      ui.label "Hint" { text = ui.key "SortHint", font_size = 30, color = "faint", width = 600 },
      ui.list "Bag" { layout = "grid", cell = CELL, gap = GAP, padding = PADDING, align = "top",
        size = { 4 * (CELL + GAP) + 2 * PADDING, CELL + GAP + 2 * PADDING },
        cells.cell "Cell" { size = CELL, only_click = true, active = false },
      },
      ui.close_button "Exit",
    },
  },
  ui.box "Sort" { at = "fill", active = false,
    ui.label "Rules" { at = "top", margin = { 0, 110 }, size = { 1100, 90 }, text = ui.key "SortRules", font_size = 36,
      outline = true, align = "Center" },
    ui.close_button "ExitSort" { at = "top_right", margin = 40 },
    ui.column "Undo" { at = "bottom", margin = { 0, 48 }, gap = 10,
      ui.pill "Price" { active = false, padding = { 18, 6 }, gap = 8, layout = "row", color = "#2A1A0EC0",
        ui.icon "Bolt" { size = 40, sprite = "ui/signs/energy" },
        ui.heading "Amount" { text = "0", font_size = 32, wrap = false, color = "white" },
      },
      ui.button "Return" { text = ui.key "SortUndo", glyph = "back", min_size = { 300, 0 } },
    },
  },
  cells.give "ItemPopup" { inside "Give/Text" { Label { key = "ItemSort" } } },
  GarbageSortMenu {
    viewSelect = ref "Select", viewSort = ref "Sort",
    recourceViewPrefab = ref "Bag/Cell", inventoryView = ref "Bag", sortItemView = ref "ItemPopup",
    cellPitch = { CELL + GAP, CELL + GAP }, padding = { PADDING, PADDING },
    close = ref "Exit", closeSort = ref "ExitSort", returnSort = ref "Return",
    returnSortPrice = ref "Undo/Price", returnSortPriceText = ref "Price/Amount",
  },
}
