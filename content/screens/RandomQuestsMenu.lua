-- The order board: the offers on the board, then the orders already accepted, one card each.
local WIDTH, LIST_HEIGHT = 1300, 600
local CARD_HEIGHT, CELL = 160, 96
local ITEMS = 3

local item_cells, item_refs = {}, {}
for index = 1, ITEMS do
  item_cells[index] = cells.resource("Item" .. index) { size = CELL }
  item_refs[index] = ref("Item" .. index)
end

local card = ui.box "Order" { size = { WIDTH - 40, CARD_HEIGHT }, active = false,
  ui.card "Plain" { at = "fill", layout = false },
  ui.card "Chosen" { at = "fill", layout = false, selected = true, active = false },
  ui.row "Line" { at = "fill", padding = { 24, 0 }, gap = 24,
    ui.card "Portrait" { size = 120, layout = false,
      ui.picture "Face" { at = "fill", margin = 8, sprite = "ui/glyphs/person", color = "text" },
      ui.picture "Hint" { at = "top_right", margin = -10, size = 44, sprite = "ui/frames/circle", color = "red", active = false,
        Pulse { swell = 0.2 },
        ui.icon "Heart" { glyph = "heart", size = 28, color = "white" },
      },
    },
    ui.column "Wants" { gap = 8, align = "left",
      ui.heading "WantsTitle" { text = ui.key "OrderWants", font_size = 26, color = "faint", wrap = false },
      ui.row "Items" { gap = 16, item_cells },
    },
    ui.icon "Arrow" { glyph = "right", size = 40, color = "faint" },
    ui.column "Pays" { gap = 8, align = "left",
      ui.heading "PaysTitle" { text = ui.key "OrderPays", font_size = 26, color = "faint", wrap = false },
      cells.resource "Reward" { size = CELL },
    },
    ui.spacer "Room" { grow = { 1, 0 } },
    ui.column "Side" { gap = 8, align = "right",
      ui.row "Timer" { gap = 8,
        ui.icon "Clock" { glyph = "clock", size = 32 },
        ui.label "TimeLeft" { text = "00:00:00", font_size = 28, wrap = false },
      },
      ui.row "Actions" { gap = 16,
        ui.pill "Taken" { height = 56, padding = { 20, 0 }, color = "green", active = false,
          ui.label "TakenText" { text = ui.key "OrderTaken", font_size = 28, color = "white", wrap = false },
        },
        ui.button "Track" { text = ui.key "OrderTrack", glyph = "pin", tone = "plain", font_size = 30, min_size = { 200, 0 } },
        ui.icon_button "Decline" { glyph = "bin", tone = "refusal", size = 88 },
        ui.button "Accept" { text = ui.key "OrderAccept", glyph = "tick", font_size = 30, min_size = { 200, 0 } },
      },
    },
  },
  RandomQuestsView {
    itemsView = item_refs, rewardsView = { ref "Reward" }, iconNPC = ref "Face", timerText = ref "TimeLeft",
    selectButton = ref "Accept", trackingButton = ref "Track", deleteButton = ref "Decline",
    animation = ref "Hint", defoult = { ref "Plain" }, selected = { ref "Chosen", ref "Taken" },
  },
}

return ui.screen "RandomQuestsMenu" {
  ui.backdrop "Backdrop" {},
  ui.panel "Window" { title = ui.key "OrderBoard", padding = { 40, 40 }, gap = 24,
    ui.box "Body" { size = { WIDTH, LIST_HEIGHT },
      ui.list "Orders" { at = "fill", gap = 16, card },
      ui.well "Empty" { at = "fill", active = false,
        ui.label "EmptyText" { text = ui.key "NoOrders", font_size = 30, color = "faint", width = WIDTH - 200 },
      },
    },
    ui.row "Foot" { gap = 24,
      cells.upgrade_button "Upgrade" {},
    },
    ui.close_button "Exit",
  },
  RandomQuestsMenu {
    questsViewPrefab = ref "Order", exit = ref "Exit", upgrade = ref "Upgrade", noOrdersText = ref "Empty",
  },
}
