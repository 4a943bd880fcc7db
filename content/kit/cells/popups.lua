-- The windows that open over a screen of cells.
local cells = require "kit/cells/slots"
local extend = require "kit/cells/extend"

local function popup(parts)
  local look = { at = "center", gap = 10, padding = { 36, 28 }, stretch = true, min_size = { 520, 0 } }
  return extend(ui.panel, look, function()
    return { parts(), FadeGroup { alpha = 0, blocksPointer = false } }
  end)
end

local function about()
  return {
    ui.heading "ItemName" { font_size = 36, min_size = { 0, 56 } },
    ui.column "Story" { ui.label "ItemDescription" { font_size = 28, width = 480 } },
  }
end

local function effect(name, icon)
  icon.size = 34
  return ui.row(name) { gap = 8,
    ui.icon "Sign" (icon),
    ui.label "Text" { font = "Bold", font_size = 28, color = "#3E8637", wrap = false },
  }
end

local function action(name, tone) return ui.button(name) { text = ui.key("Item" .. name), tone = tone, font_size = 30 } end

cells.description = popup(function()
  return {
    about(),
    ui.column "Effects" { effect("Energy", { sprite = "ui/signs/energy" }) },
    effect("MaxEnergy", { glyph = "heart", color = "red" }),
    ui.row "Actions" { gap = 12, padding = { 0, 8 },
      action "Use", action "Equip", action "TakeOff", action "Take", action "Add", action("Split", "plain"),
    },
    ui.close_button "Delete" { glyph = "bin" },
    DescriptionItemView {
      nameText = ref "ItemName", desriptionText = ref "ItemDescription", debaffView = ref "Effects",
      energyView = ref "Energy", energyText = ref "Energy/Text",
      maxEnergyView = ref "MaxEnergy", maxEnergyText = ref "MaxEnergy/Text",
      buttonsView = ref "Actions", delete = ref "Delete", split = ref "Split", use = ref "Use",
      equip = ref "Equip", takeOff = ref "TakeOff", take = ref "Take", add = ref "Add", offset = { 32, 16 },
    },
  }
end)

cells.give = popup(function()
  return {
    about(),
    ui.row "Actions" { padding = { 0, 8 }, action "Give" },
    ui.close_button "ClosePopup",
    GiveItemView {
      nameText = ref "ItemName", desriptionText = ref "ItemDescription", give = ref "Give", close = ref "ClosePopup",
    },
  }
end)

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
    ui.row "Actions" { padding = { 0, 8 }, action "Add" },
    ui.close_button "ClosePopup",
    SelectItemValuePanel {
      titleText = ref "ItemName", itemIcon = ref "ItemIcon", countText = ref "Amount", slider = ref "Slider",
      addButton = ref "Add", plusButton = ref "Plus", minusButton = ref "Minus", close = ref "ClosePopup",
    },
  }
end)

cells.picker = extend(ui.backdrop, { active = false }, function()
  return {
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
end)
