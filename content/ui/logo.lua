-- The game's name: "Vire" in leaf green and "luna" in moon gold, between a sprig and a crescent.
local BARK, CREAM = "#4A3728", "#FFF6E3"
local PEN = 38

local VIRE = "M92 138 Q116 262 158 312 Q200 262 224 138" -- V
  .. " M282 218 V312" -- i
  .. " M350 218 V312 M350 270 Q354 214 408 218" -- r
  .. " M448 265 H542 A49 49 0 1 0 526 302" -- e
local LUNA = "M608 142 V282 Q608 312 634 312" -- l
  .. " M690 218 V268 A44 44 0 0 0 778 268 M778 218 V312" -- u
  .. " M846 218 V312 M846 262 A44 44 0 0 1 934 262 V312" -- n
  .. " M1092 265 A47 47 0 0 0 998 265 A47 47 0 0 0 1092 265 M1094 218 V312" -- a
local VINE = "M190 378 C330 420 450 362 600 380 C740 398 860 408 1000 376"
local MOON = "M878 34 A68 68 0 1 0 950 128 A58 58 0 0 1 878 34 Z"
local LEAF = "M0 0 C8 -30 48 -36 84 -8 C58 26 16 28 0 0 Z"
local STAR = "M0 -22 Q4 -4 22 0 Q4 4 0 22 Q-4 4 -22 0 Q-4 -4 0 -22 Z"

-- x, y, turn and scale. The first two leaves are the dot of the i.
local LEAVES = {
  { 284, 180, -48, 1.15 }, { 280, 178, -112, 0.7 },
  { 192, 379, 196, 0.85 }, { 300, 394, 146, 0.62 }, { 460, 381, 32, 0.58 },
  { 720, 393, 150, 0.58 }, { 880, 395, 30, 0.62 }, { 998, 377, -8, 0.85 },
}
local STARS = { { 950, 66, 0, 0.95 }, { 1020, 132, 0, 0.7 }, { 752, 128, 0, 0.62 } }

local function placed(places, parts)
  local copies = {}
  for index, place in ipairs(places) do
    local transform = ("translate(%g %g) rotate(%g) scale(%g)"):format(table.unpack(place))
    copies[index] = svg.g { transform = transform, type(parts) == "function" and parts(place[4]) or parts }
  end
  return copies
end

--- Everything in one colour, fattened by `spread` all round.
local function silhouette(color, spread)
  local function blot(d, scale)
    return svg.path { d = d, fill = color, stroke = color, stroke_width = 2 * spread / scale, stroke_linejoin = "round" }
  end
  return {
    svg.line(VIRE .. LUNA, PEN + 2 * spread, color),
    svg.line(VINE, 6 + 2 * spread, color),
    blot(MOON, 1),
    placed(LEAVES, function(scale) return blot(LEAF, scale) end),
    placed(STARS, function(scale) return blot(STAR, scale) end),
  }
end

local function lettering(d, paint, shade, shine)
  return {
    svg.line(d, PEN, shade),
    svg.moved(0, -2, svg.line(d, PEN - 4, shine)),
    svg.moved(0, 0.5, svg.line(d, PEN - 8, paint)),
  }
end

return svg.sprite {
  size = { 1190, 480 },
  svg.gradient("green", 130, "#C2EE7A", 320, "#5DB548"),
  svg.gradient("gold", 150, "#FFF0A8", 320, "#F5B03C"),
  svg.gradient("moon", 30, "#FFFBE0", 170, "#FFD262"),

  svg.moved(0, 10, silhouette("#C9A877", 17)),
  silhouette(CREAM, 17),
  svg.moved(0, 4, silhouette(BARK, 7)),
  silhouette(BARK, 7),

  lettering(VIRE, "url(#green)", "#3F9440", "#DDF8A8"),
  lettering(LUNA, "url(#gold)", "#D98A26", "#FFFAD8"),
  svg.line(VINE, 7, "#7CC35A"),
  placed(LEAVES, { svg.path { d = LEAF, fill = "#8AD15E" }, svg.line("M4 0 Q32 -8 60 -6", 4, "#4E9F4A") }),
  svg.path { d = MOON, fill = "url(#moon)" },
  placed(STARS, svg.path { d = STAR, fill = "#FFE68F" }),
}
