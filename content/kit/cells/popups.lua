-- The windows that open over a screen of cells.
local cells = require "kit/cells/slots"
local popup = require "kit/cells/popup"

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
    ui.icon_button "Delete" { at = "top_left", margin = -20, size = 88, glyph = "bin" },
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
      nameText = ref "ItemName", desriptionText = ref "ItemDescription", give = ref "Give", close = ref "ClosePopup", offset = { 32, 16 },
    },
  }
end)

function cells.picker(name)
  return function(given) return use "screens/parts/ItemPicker" { name = name }(given) end
end
