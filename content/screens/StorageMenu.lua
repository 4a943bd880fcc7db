local CELL, ROWS = 108, 5

--- Its counts have room for a stock's "200/200".
local stored = cells.grid "Stored" { columns = 6, rows = ROWS, cell = CELL,
  inside "Count" { RowLayout { padding = { 6, 0 } } },
  inside "CountText" { Label { fontSize = 26 } },
}

return ui.screen "StorageMenu" {
  ui.backdrop "Backdrop" {},
  ui.panel "Window" { title = "", padding = { 40, 48 }, gap = 16, position = { 0, -24 },
    ui.row "Sides" { gap = 24, align = "top",
      ui.column "Player" { gap = 12, stretch = true,
        ui.row "BagHeader" { height = 96,
          ui.icon "BagIcon" { size = 72, sprite = "ui/hud/bag" },
          ui.spacer "Gap" {},
          ui.button "AddAll" { text = ui.key "AddAll", tone = "plain", glyph = "right" },
        },
        cells.grid "Bag" { columns = 4, rows = ROWS, cell = CELL },
        cells.buy_row "BuyRow" { align = "right" },
      },
      ui.column "Container" { gap = 12, stretch = true,
        ui.row "ContainerHeader" { height = 96, align = "left",
          ui.button "TakeAll" { text = ui.key "TakeAll", tone = "plain", glyph = "left" },
        },
        stored,
        ui.row "UpgradeRow" { align = "right", cells.upgrade_button "Upgrade" {} },
      },
    },
    ui.close_button "Exit",
  },
  cells.description "ItemPopup" {},
  StorageMenu {
    close = ref "Exit", nameGO = ref "Title/Text", descriptionItemView = ref "ItemPopup",
    inventoryCellPrefab = ref "Bag/Cell", otherInventoryCellPrefab = ref "Stored/Cell",
    addAllButton = ref "AddAll", takeAllButton = ref "TakeAll", upgradeButton = ref "Upgrade",
    unlockImage = ref "BuyIcon", unlockPrice = ref "BuyPrice", unlockButton = ref "BuyCells",
  },
}
