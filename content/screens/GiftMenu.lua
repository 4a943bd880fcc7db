-- A gift for someone: the things in the bag, of which a tap describes one and offers to give it.
-- The grid widens to eight columns and grows by rows as the bag fills, and scrolls past five rows.
local CELL, GAP, PADDING = 120, 12, 20

return ui.screen "GiftMenu" {
  ui.backdrop "Backdrop" {},
  ui.panel "Window" { title = ui.key "GiftTitle", padding = { 40, 48 }, gap = 16,
    ui.label "Hint" { text = ui.key "GiftHint", font_size = 30, color = "faint" },
    ui.list "Bag" { layout = "grid", cell = CELL, gap = GAP, padding = PADDING, align = "top",
      size = { 4 * (CELL + GAP) + 2 * PADDING, CELL + GAP + 2 * PADDING },
      cells.cell "Cell" { size = CELL, only_click = true, active = false },
    },
    ui.close_button "Exit",
  },
  cells.give "ItemPopup" {},
  GiftMenu {
    recourceViewPrefab = ref "Bag/Cell", giveItemView = ref "ItemPopup", close = ref "Exit", inventoryView = ref "Bag",
    cellPitch = { CELL + GAP, CELL + GAP }, padding = { PADDING, PADDING },
  },
}
