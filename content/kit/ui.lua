-- The screen kit. Each word makes a node: `ui.word "Name" { options, child nodes, components }`.
--
--     return ui.screen "ShopMenu" {
--       ui.backdrop "Backdrop" {},
--       ui.panel "Window" { title = ui.key "Shop", width = 900,
--         ui.label "Hint" { text = ui.key "ShopHint" },
--         ui.row "Buttons" { ui.button "Buy" { text = ui.key "Buy", on_click = call("ShopMenu", "Buy") } },
--         ui.close_button "Exit",
--       },
--       ShopMenu { exitButton = ref "Exit" },
--     }
--
-- The screen is at least 1080 high and 1440 wide: from 1440 to 2520 wide in a landscape window, and
-- taller than 1080 in one narrower than 4:3, as a phone held upright. Every word takes these options:
--
--   size = n or { w, h }, width, height    What is left out fits the content.
--   at = place                             Anchors it, and takes it out of its parent's layout: top_left,
--                                          top, ..., center, ..., bottom_right; top_edge, bottom_edge,
--                                          left_edge, right_edge, fill; or { x, y }, { x0, y0, x1, y1 }.
--   margin = n, { x, y } or { l, t, r, b } Keeps it that far inside its place.
--   position = { x, y }, pivot = { x, y }  Y is up.
--   grow = true or { x, y }, min_size      In a row or column: its share of spare room; its least size.
--   active, scale, rotation
--
-- The words, with their own options and (in brackets) the nodes inside them that a `ref` can name:
--
--   screen        order                    world_canvas, backdrop (color), box, spacer
--   row, column   gap, padding, align = place, stretch          grid: also cell, columns
--   panel         title [Title/Text]; a column                  title: text [Text]
--   card, pill    rows; selected, color                         well: a column
--   list          a scrolling column; bare [Content]
--                 These five take a layout's options, and layout = "row", "column", "grid" or false.
--   label, heading  text = "..." or ui.key "Key", font_size, font, color, outline, align, vertical_align,
--                 wrap, markup. `outline = true` is for text over the 3D picture.
--   picture, icon sprite, glyph, texture, color, blocks, overhang, fill, amount. An icon keeps its shape.
--   button        text, glyph or sprite, tone = "main", "plain", "refusal" or "gold", on_click,
--                 interactable, cancel (Escape presses it) [Text, Icon]
--                                                               icon_button, close_button (a cancel): round
--   tabs          a row of `tab` (a Button) or `choice` (a Toggle): text, glyph, sprite, on [Selected]
--   toggle        on                                            slider: value, min, max, whole_numbers
--   input         text, placeholder, max_length                 bar: amount, color, text [Fill, Text]
--   cell          sprite, count, selected [Empty, Busy, Rarity, Selected, Icon, Count, CountText]
--
-- Colours are "#RRGGBB" or names from kit/ui/theme.lua; glyphs are in ui/glyphs.lua and plain shapes
-- in ui/frames.lua. A component of a type that the word already has changes that one's fields.
local ui = require "kit/ui/basics"
require "kit/ui/surfaces"
require "kit/ui/controls"

ui.color = require("kit/ui/theme").color

--- Makes a word of your own: see kit/ui/widget.lua.
ui.define = require("kit/ui/widget").define

return ui
