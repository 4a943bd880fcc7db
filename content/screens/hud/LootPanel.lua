-- Left of the player, so that what they are looting stays in sight.

local entry = ui.card "Entry" { height = 96, padding = { 16, 8 }, gap = 12,
  ui.icon "Icon" { size = 72 },
  ui.label "Name" { size = { 210, 80 }, font = "Bold", font_size = 30, align = "Left" },
  ui.heading "Count" { size = { 64, 48 }, font_size = 32, align = "Right", wrap = false },
  ItemView { image = ref "Icon", nameText = ref "Name", countText = ref "Count" },
}

-- The bar hangs on its text, and so is hidden with it.
local timer = ui.label "TimeLeft" { height = 56, font = "Bold", font_size = 28, vertical_align = "Top", wrap = false,
  ui.bar "TimeBar" { at = "bottom_edge", height = 20, color = "gold" },
}

return ui.panel "LootPanel" { at = "center", pivot = { 1, 0.5 }, position = { -150, 70 }, padding = { 28, 36 }, gap = 12, stretch = true,
  timer,
  entry,
  ui.button "TakeAll" { text = ui.key "TakeAll", sprite = "ui/hud/bag" },
  FadeGroup { alpha = 0 },
  MiniInventoryPanel {
    itemPrefab = ref "Entry", takeAllButton = ref "TakeAll", timerFill = ref "TimeBar/Fill", timerText = ref "TimeLeft",
    sound = "sounds/pick_up",
  },
}
