local popup = require "kit/cells/popup"

-- The slider starts beyond any stack, so that it first offers all that fits.
local PLENTY = 999

local how_many = popup(function()
  return {
    ui.row "Item" {
      ui.icon "ItemIcon" { size = 72 },
      ui.heading "ItemName" { font_size = 36, wrap = false },
      ui.heading "Amount" { font_size = 44, color = "#3E8637", wrap = false, min_size = { 96, 0 } },
    },
    ui.row "Picker" { gap = 8,
      ui.icon_button "Minus" { glyph = "minus", size = 88 },
      ui.slider "Slider" { width = 340, whole_numbers = true, max = PLENTY, value = PLENTY },
      ui.icon_button "Plus" { glyph = "plus", size = 88 },
    },
    ui.row "Actions" { padding = { 0, 8 }, ui.button "Add" { text = ui.key "ItemAdd", font_size = 30 } },
    ui.close_button "ClosePopup",
    SelectItemValuePanel { offset = { 32, 16 },
      titleText = ref "ItemName", itemIcon = ref "ItemIcon", countText = ref "Amount", slider = ref "Slider",
      addButton = ref "Add", plusButton = ref "Plus", minusButton = ref "Minus", close = ref "ClosePopup",
    },
  }
end)

return ui.backdrop "ItemPicker" { active = false,
  ui.panel "PickerWindow" { title = "", layout = false, size = { 684, 300 }, position = { 0, 80 },
    ui.well "Stacks" { at = "fill", margin = { 48, 84, 48, 48 }, padding = 0,
      ui.grid "Grid" { gap = 12, padding = 16, align = "top", LayoutSize {},
        cells.cell "Cell" { only_click = true, active = false },
      },
    },
    ui.column "Nothing" { at = "fill", margin = { 72, 84, 72, 48 }, gap = 4,
      ui.label "Hint" { text = ui.key "NothingSuitable", font_size = 30, color = "faint" },
      cells.find_button "FindInWorld" {},
    },
    ui.close_button "ClosePicker",
  },
  how_many "HowMany" {},
  SelectItemPanel {
    titleText = ref "PickerWindow/Title/Text", recourceViewTemplate = ref "Cell", selectItemValue = ref "HowMany",
    close = ref "ClosePicker", rect = ref "PickerWindow", inventoryView = ref "Stacks", gridLayout = ref "Grid",
    findFuelResurcesButton = ref "FindInWorld", emptyView = ref "Nothing",
  },
}
