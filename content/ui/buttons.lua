-- Each tone as a stretchable button and as a round one. The face fills the widget's rectangle.
local shapes = require "_shapes"
local theme = require "kit/ui/theme"

local MARGIN, FACE, LIP, RIM = theme.overhang.button, theme.touch, 7, 3
local SIZE = FACE + 2 * MARGIN

local function button(tone, radius, border, gloss)
  local face = { MARGIN, MARGIN, FACE, FACE, radius }
  local body = { MARGIN, MARGIN, FACE, FACE + LIP, radius }
  return svg.sprite {
    size = { SIZE, SIZE }, border = border,
    svg.gradient("face", MARGIN, tone.top, MARGIN + FACE, tone.bottom),
    shapes.shadow(body, 5, 7, 0.3),
    svg.box(body, tone.rim),
    svg.box(body, tone.lip, -RIM),
    svg.box(face, "url(#face)", -RIM),
    svg.g { opacity = 0.45, svg.moved(MARGIN, MARGIN, svg.line(gloss, 4, "#FFFFFF")) },
  }
end

local sprites = {}
for name, tone in pairs(theme.tones) do
  sprites[name] = button(tone, 28, { 52, 58 }, "M11 26 Q13 10 30 10 H58 Q66 10 70 13")
  sprites["round_" .. name] = button(tone, FACE / 2, nil, "M13 32 A33 33 0 0 1 44 10")
end
return assets(sprites)
