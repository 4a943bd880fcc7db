-- Cells, and what stands around a grid of them.
local extend = require "kit/cells/extend"

local cells = {}

local function view(Type, fields)
  fields.image, fields.imageCanvasGroup = ref "Icon", ref "Icon"
  fields.countView, fields.countText = ref "Count", ref "CountText"
  fields.emptyView, fields.busyView, fields.isEnergy = ref "Empty", ref "Busy", ref "FoodBadge"
  fields.typeImages, fields.selectedViews = { ref "Rarity" }, { ref "Selected" }
  fields.sound = "sounds/click"
  return {
    ui.icon "FoodBadge" { at = "top_left", margin = 6, size = 36, sprite = "ui/signs/energy", active = false },
    Type(fields),
  }
end

--- A frame that beats around its parent, once it is switched on.
local function pulse()
  return ui.picture "Pulse" { at = "fill", margin = -6, sprite = "ui/frames/selection", active = false, Pulse {} }
end

cells.cell = extend(ui.cell, {}, function(take) return view(CellView, { onlyClick = take "only_click" }) end)

cells.equipment = extend(ui.cell, {}, function(take)
  local hint = ui.icon "Hint" { at = "fill", margin = 24, sprite = take "hint", color = "#FFFFFF50",
    Picture { greyAmount = 1 },
  }
  return { view(EquipmentCellView, {}), inside "Empty" { hint } }
end)

cells.fuel = extend(ui.cell, {}, function()
  return {
    ui.bar "Bar" { at = "top_edge", margin = { 10, -12 }, height = 28, color = "gold", active = false,
      Picture { color = "#7A5C44" },
    },
    pulse(),
    view(FuelView, { onlyClick = true, animSelected = ref "Pulse", bar = ref "Bar", fill = ref "Bar/Fill" }),
  }
end)

cells.grid = extend(ui.list, { layout = "grid", gap = 12, padding = 20, cell = 128, columns = 4, rows = 4, align = "top" },
  function(take, o)
    local function span(count) return count * (o.cell + o.gap) - o.gap + 2 * o.padding end
    o.size = { span(o.columns), span(take "rows") }
    return cells.cell "Cell" { size = o.cell, active = false }
  end)

cells.buy_row = extend(ui.row, {}, function()
  return {
    ui.label "BuyHint" { text = ui.key "MoreCells", color = "faint", font_size = 30, wrap = false },
    ui.button "BuyCells" { tone = "gold", glyph = "plus", min_size = { 200, 0 },
      ui.heading "BuyPrice" { text = "0", font_size = 36, wrap = false },
      ui.icon "BuyIcon" { size = 52 },
    },
  }
end)

cells.tab = extend(ui.tab, {}, function(_, o)
  return SubButtonView { button = ref ".", sub = ref "Selected", icon = (o.glyph or o.sprite) and ref "Icon" }
end)

cells.upgrade_button = extend(ui.button, { tone = "gold", glyph = "up", text = ui.key "Upgrade" }, function()
  return { pulse(), UpgradeButton { animationGO = ref "Pulse" } }
end)

cells.location = extend(ui.button, { tone = "plain", glyph = "pin", text = "" }, function()
  return {
    ui.icon "Lock" { glyph = "lock", size = 44, color = "faint" },
    LocationView { nameLocation = ref "Text", lockGo = ref "Lock", button = ref "." },
  }
end)

return cells
