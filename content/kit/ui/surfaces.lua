-- Screens, and the things on them that hold others.
local theme = require "kit/ui/theme"
local ui = require "kit/ui/basics"
local widget = require "kit/ui/widget"
local define, pair, color = widget.define, widget.pair, theme.color

ui.screen = define({ at = "fill" }, function(o, children)
  return { Canvas { sortOrder = o.order }, children }
end)

ui.world_canvas = define({ scale = 0.01 }, function(_, children)
  return { Canvas { inWorld = true }, children }
end)

ui.backdrop = define({ at = "fill", color = "#1E2A2299" }, function(o, children)
  return { Picture { color = theme.paint(o.color), blocksPointer = true }, children }
end)

ui.title = define({ height = 120, min_size = { 480, 0 } }, function(o, children)
  return {
    Picture { sprite = "ui/frames/ribbon" },
    RowLayout { padding = { 104, 0 } },
    -- The band is the upper part of the ribbon.
    ui.column "Band" {
      height = 120, padding = { 0, 4 }, align = "top",
      ui.heading "Text" { text = o.text, height = 88, font_size = 46, outline = theme.tones.main.rim, wrap = false },
    },
    children,
  }
end)

local function surface(o, sprite, overhang)
  return {
    Picture { sprite = "ui/frames/" .. sprite, overhang = pair(overhang), blocksPointer = o.blocks },
    ui.layout_of(o),
  }
end

ui.panel = define({ layout = "column", gap = 24, padding = { 48, 56 }, blocks = true }, function(o, children)
  local title = o.title
  return {
    surface(o, "panel", theme.overhang.panel),
    title ~= nil and ui.title "Title" { text = title, at = "top", position = { 0, 56 } },
    title ~= nil and o.layout == "column" and ui.box "UnderTitle" { height = 4 },
    children,
  }
end)

ui.card = define({ layout = "row", gap = 16, padding = { 24, 16 }, blocks = true }, function(o, children)
  return { surface(o, o.selected and "card_selected" or "card", theme.overhang.card), children }
end)

ui.well = define({ layout = "column", gap = 16, padding = 24 }, function(o, children)
  return { surface(o, "well"), children }
end)

ui.pill = define({ layout = "row", gap = 8, padding = { 20, 0 }, height = 56 }, function(o, children)
  local tint = theme.paint(o.color) or color.text .. "C0"
  return { Picture { sprite = "ui/frames/pill", color = tint }, ui.layout_of(o), children }
end)

ui.list = define({ layout = "column", gap = 16, padding = 24, stretch = true }, function(o, children)
  local is_row = o.layout == "row"
  local thickness = is_row and "height" or "width"
  return {
    Picture { sprite = "ui/frames/well", color = o.bare and color.clear or nil, blocksPointer = true },
    ScrollView { content = ref "Content", horizontal = is_row, thumb = ref "Scrollbar/Thumb" },
    ui.box "Content" { at = is_row and "left_edge" or "top_edge", ui.layout_of(o), children },
    ui.box "Scrollbar" {
      at = is_row and "bottom_edge" or "right_edge", margin = is_row and { 20, 7 } or { 7, 20 }, [thickness] = 10,
      ui.picture "Thumb" { at = "fill", sprite = "ui/frames/pill", color = "#C4A573" },
    },
  }
end)

ui.cell = define({ size = 128 }, function(o, children)
  local sprite, count = o.sprite, o.count
  return {
    Picture { color = color.clear, blocksPointer = true },
    ui.picture "Empty" { at = "fill", sprite = "ui/frames/well", color = "#F2E9DA", active = not sprite },
    ui.card "Busy" {
      at = "fill", layout = false, blocks = false, active = sprite ~= nil,
      ui.picture "Rarity" { at = "fill", margin = { 8, 8, 8, 13 }, sprite = "ui/frames/tile", color = "sand" },
    },
    ui.picture "Selected" { at = "fill", margin = -6, sprite = "ui/frames/selection", active = o.selected or false },
    -- Not stretched, so that it keeps its size when a drag takes it out of the cell.
    ui.icon "Icon" { at = "center", size = 0.75 * pair(o.size)[2], sprite = sprite, FadeGroup {} },
    ui.pill "Count" {
      at = "bottom_right", margin = { 2, 4 }, height = 38, padding = { 12, 0 }, active = count ~= nil,
      ui.label "CountText" { text = count and tostring(count), font = "Bold", font_size = 28, color = "white" },
    },
    children,
  }
end)

ui.bar = define({ size = { 320, 40 }, color = "green", amount = 1 }, function(o, children)
  local text = o.text
  return {
    Picture { sprite = "ui/frames/track" },
    ui.picture "Fill" { at = "fill", margin = 4, sprite = "ui/frames/fill", color = o.color, amount = o.amount },
    text ~= nil and ui.heading "Text" { at = "fill", text = text, font_size = 26, outline = true, wrap = false },
    children,
  }
end)
