-- Pictures for the screens around the game.
local LEAF = "M0 0 C-13 -8 -13 -24 0 -34 C13 -24 13 -8 0 0 Z"
local PETALS = 8

local function wheel()
  local leaves = {}
  for index = 1, PETALS do
    leaves[index] = svg.g {
      transform = ("translate(64 64) rotate(%g) translate(0 -27)"):format(index * 360 / PETALS),
      opacity = 0.2 + 0.8 * index / PETALS,
      svg.path { d = LEAF, fill = "#7CC35A", stroke = "#3E8637", stroke_width = 2.5, stroke_linejoin = "round" },
      svg.line("M0 -4 V-24", 2, "#3E8637"),
    }
  end
  return svg.sprite { size = { 128, 128 }, leaves, svg.circle { cx = 64, cy = 64, r = 13, fill = "#F2B84B" } }
end

--- A round picture, 200 across.
local function badge(sky, parts)
  return svg.sprite {
    size = { 200, 200 },
    svg.circle { cx = 100, cy = 100, r = 98, fill = "#D9BF92" }, svg.circle { cx = 100, cy = 100, r = 92, fill = sky },
    parts,
  }
end

local function outlined(d, fill, rim)
  return svg.path { d = d, fill = fill, stroke = rim, stroke_width = 5, stroke_linejoin = "round" }
end

local function sprout(x, y)
  local function leaf(turn, fill)
    return svg.g { transform = ("translate(0 -24) rotate(%g) scale(1.15)"):format(turn), svg.path { d = LEAF, fill = fill } }
  end
  return svg.moved(x, y, { svg.line("M0 6 V-26", 6, "#3E8637"), leaf(-52, "#4E9F4A"), leaf(46, "#7CC35A") })
end

return assets {
  wheel = wheel(),
  offline = badge("#CFE6F2", {
    outlined("M58 132 A26 26 0 0 1 56 80 A38 38 0 0 1 128 72 A30 30 0 0 1 142 132 Z", "#FFFFFF", "#8FA9BA"),
    svg.line("M76 100 Q82 106 88 100 M110 100 Q116 106 122 100 M92 120 Q99 114 106 120", 4, "#5C7382"),
    svg.circle { cx = 140, cy = 138, r = 27, fill = "#D9534F", stroke = "#FFFFFF", stroke_width = 5 },
    svg.line("M130 128 L150 148 M150 128 L130 148", 7, "#FFFFFF"),
  }),
  shield = badge("#DDF1FA", {
    outlined("M100 30 Q124 46 152 46 V100 Q152 146 100 172 Q48 146 48 100 V46 Q76 46 100 30 Z", "#FFDC7E", "#B97D26"),
    svg.path { d = "M100 44 Q120 56 140 58 V100 Q140 138 100 159 Q60 138 60 100 V58 Q80 56 100 44 Z", fill = "#FFF6E3" },
    sprout(100, 128),
  }),
  seedling = badge("#DDF1FA", {
    svg.circle { cx = 144, cy = 58, r = 17, fill = "#FFD262" },
    sprout(100, 106),
    outlined("M70 126 H130 L122 170 H78 Z", "#C8553D", "#8E3B2B"),
    outlined("M63 112 H137 V130 H63 Z", "#DD6F52", "#8E3B2B"),
  }),
  energy = svg.sprite { size = { 64, 64 }, outlined("M38 4 L12 37 H29 L25 60 L52 26 H35 Z", "#FFD24D", "#B97D26") },
  quest = svg.sprite {
    size = { 64, 64 },
    svg.circle { cx = 32, cy = 32, r = 28, fill = "#F2B84B", stroke = "#B97D26", stroke_width = 4 },
    svg.line("M32 17 V35", 8, "#FFFFFF"), svg.circle { cx = 32, cy = 47, r = 5, fill = "#FFFFFF" },
  },
}
