-- What each slot of the equipment is for, in the order of player/profile.
local HINTS = { "overalls", "axe", "pickaxe", "hoverboard", "bread", "bread" }

local slots, slot_refs = {}, {}
for index, hint in ipairs(HINTS) do
  slots[index] = cells.equipment("Gear" .. index) { size = 120, hint = "icons/" .. hint }
  slot_refs[index] = ref("Gear" .. index)
end

local portrait = ui.well "Portrait" { size = { 384, 516 }, layout = false,
  ui.picture "Figure" { at = "fill", texture = "player/portrait" },
}

return ui.screen "InventoryMenu" {
  ui.backdrop "Backdrop" {},
  ui.panel "Window" { title = "Inventory", padding = { 40, 48 }, position = { 0, -20 },
    TutorialArea { key = "InventoryMenu" },
    ui.row "Sides" { gap = 32, align = "top",
      ui.column "Person" { gap = 20, portrait, ui.grid "Equipment" { columns = 3, cell = 120, gap = 12, slots } },
      ui.column "Goods" { gap = 20, stretch = true,
        ui.row "Tabs" { gap = 12, align = "left",
          cells.tab "BagTab" { text = ui.key "BagTab", sprite = "ui/hud/bag", on = true },
          cells.tab "QuestTab" { text = ui.key "QuestItemsTab", sprite = "ui/hud/journal" },
        },
        cells.grid "Bag" { columns = 6, rows = 4, cell = 124, TutorialArea { key = "InventoryMenu.Bag" } },
        cells.buy_row "BuyRow" { align = "right",
          inside "BuyCells" { TutorialArea { key = "InventoryMenu.BuyCells", isButton = true, button = ref "." } },
        },
      },
    },
    ui.close_button "Exit",
  },
  cells.description "ItemPopup" {},
  InventoryMenu {
    close = ref "Exit", mainInventryButton = ref "BagTab", infinityInventoryButton = ref "QuestTab",
    nameInventory = ref "Title/Text", inventoryCellPrefab = ref "Cell", equipmentCells = slot_refs,
    unlockImage = ref "BuyIcon", unlockPrice = ref "BuyPrice", unlockButton = ref "BuyCells",
    descriptionItemView = ref "ItemPopup",
  },
}
