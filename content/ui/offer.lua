-- The picture of the chat server's gift: a wrapped present with two chat bubbles over it.
local RIM, GOLD_RIM = "#3E8637", "#B57E22"

local function bubble(x, y, width, height, parts)
  return svg.moved(x, y, {
    svg.path {
      d = ("M14 0 H%g A14 14 0 0 1 %g 14 V%g A14 14 0 0 1 %g %g H26 L10 %g L14 %g A14 14 0 0 1 0 %g V14 A14 14 0 0 1 14 0 Z")
        :format(width - 14, width, height - 14, width - 14, height, height + 12, height, height - 14),
      fill = "#FFFFFF", stroke = "#A9845A", stroke_width = 4, stroke_linejoin = "round",
    },
    parts,
  })
end

local function dots(y)
  return {
    svg.circle { cx = 16, cy = y, r = 5, fill = "#8F775C" }, svg.circle { cx = 32, cy = y, r = 5, fill = "#8F775C" },
    svg.circle { cx = 48, cy = y, r = 5, fill = "#8F775C" },
  }
end

local gift = svg.sprite {
  size = { 200, 200 },
  svg.circle { cx = 100, cy = 100, r = 98, fill = "#D9BF92" },
  svg.circle { cx = 100, cy = 100, r = 92, fill = "#CFE6F2" },
  svg.box({ 50, 104, 100, 66, 8 }, "#4E9F4A"),
  svg.rect { x = 50, y = 104, width = 100, height = 66, rx = 8, fill = "none", stroke = RIM, stroke_width = 4 },
  svg.box({ 42, 86, 116, 26, 7 }, "#7CC35A"),
  svg.rect { x = 42, y = 86, width = 116, height = 26, rx = 7, fill = "none", stroke = RIM, stroke_width = 4 },
  svg.rect { x = 92, y = 86, width = 16, height = 84, fill = "#F2B84B", stroke = GOLD_RIM, stroke_width = 3 },
  svg.path { d = "M100 86 C82 58 56 66 72 84 Z", fill = "#F2B84B", stroke = GOLD_RIM, stroke_width = 4, stroke_linejoin = "round" },
  svg.path { d = "M100 86 C118 58 144 66 128 84 Z", fill = "#F2B84B", stroke = GOLD_RIM, stroke_width = 4, stroke_linejoin = "round" },
  svg.circle { cx = 100, cy = 84, r = 8, fill = "#FFDC7E", stroke = GOLD_RIM, stroke_width = 3 },
  bubble(20, 22, 64, 34, dots(17)),
  svg.g { transform = "translate(184 30) scale(-1 1)", bubble(0, 0, 52, 30,
    svg.path { d = "M26 24 C6 12 14 -2 26 9 C38 -2 46 12 26 24 Z", fill = "#D9534F" }) },
}

return assets { gift = gift }
