-- What is pinned to the world map.
local color = require("kit/ui/theme").color

local function outlined(d, fill)
  return svg.path { d = d, fill = fill, stroke = color.text, stroke_width = 4, stroke_linejoin = "round" }
end

return assets {
  travel_point = svg.sprite { size = { 96, 124 }, zooms = true,
    outlined("M48 120 Q6 76 6 46 A42 42 0 0 1 90 46 Q90 76 48 120 Z", color.gold),
    svg.circle { cx = 48, cy = 46, r = 31, fill = color.cream },
    outlined("M48 20 L65 46 L48 72 L31 46 Z", color.blue),
    svg.path { d = "M48 25 L35 45 H48 Z", fill = "#D8FBFF" },
  },
  player = svg.sprite { size = { 64, 64 }, zooms = true,
    svg.circle { cx = 32, cy = 32, r = 31, fill = color.text },
    svg.circle { cx = 32, cy = 32, r = 26, fill = color.red, stroke = color.white, stroke_width = 4 },
    svg.circle { cx = 32, cy = 24, r = 8, fill = color.white },
    svg.path { d = "M19 46 C19 30 45 30 45 46 Z", fill = color.white },
  },
}
