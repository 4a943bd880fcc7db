-- Text, pictures and layout.
local theme = require "kit/ui/theme"
local widget = require "kit/ui/widget"
local define, pair, paint = widget.define, widget.pair, theme.paint

local ui = {}

--- A text from the string table "UI", with the arguments for its placeholders.
function ui.key(key, ...)
  local arguments = { ... }
  for index, argument in ipairs(arguments) do arguments[index] = tostring(argument) end
  return { key = key, arguments = arguments }
end

local function text_word(defaults)
  return define(defaults, function(o, children)
    local text = type(o.text) == "table" and o.text or { text = o.text }
    local outline = o.outline == true and "text" or o.outline
    return {
      Label {
        text = text.text, key = text.key, arguments = text.arguments,
        font = o.font, fontSize = o.font_size, align = o.align, verticalAlign = o.vertical_align,
        wrap = o.wrap, markup = o.markup,
        color = paint(o.color or outline and "white" or "text"),
        outlineColor = outline and paint(outline) or nil,
        outline = outline and o.font_size / 13 or nil,
        shadow = outline and o.font_size / 16 or nil,
      },
      children,
    }
  end)
end

ui.label = text_word { font = "Body", font_size = 34 }
ui.heading = text_word { font = "Heading", font_size = 38 }

local function picture_word(defaults)
  return define(defaults, function(o, children)
    local glyph = o.glyph
    return {
      Picture {
        sprite = o.sprite or glyph and "ui/glyphs/" .. glyph, texture = o.texture,
        color = paint(o.color or glyph and "text"), isIcon = defaults.is_icon,
        blocksPointer = o.blocks, overhang = pair(o.overhang), fill = o.fill, fillAmount = o.amount,
      },
      children,
    }
  end)
end

ui.picture = picture_word {}
ui.icon = picture_word { size = 64, is_icon = true }

ui.box = define({}, function(_, children) return children end)
ui.spacer = define({ grow = true }, function() return {} end)

--- The layout component that the options `layout`, `gap`, `padding`, `align`... describe.
function ui.layout_of(o)
  local fields = { gap = o.gap, padding = pair(o.padding), alignment = o.align and (widget.anchors(o.align)) }
  if o.layout == "grid" then
    fields.cellSize, fields.columns = pair(o.cell or 128), o.columns
    return GridLayout(fields)
  end
  fields.stretch = o.stretch
  return o.layout == "row" and RowLayout(fields) or o.layout == "column" and ColumnLayout(fields)
end

for _, layout in ipairs { "row", "column", "grid" } do
  ui[layout] = define({ layout = layout, gap = 16 }, function(o, children)
    return { ui.layout_of(o), children }
  end)
end

return ui
