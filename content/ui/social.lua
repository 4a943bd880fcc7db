-- The pictures of the screens about the people: what the player can do with someone, and the
-- friendship itself.
local color = require("kit/ui/theme").color
local INK = color.text

local function sprite(parts) return svg.sprite { size = { 128, 128 }, parts } end

local function outlined(d, fill)
  return svg.path { d = d, fill = fill, stroke = INK, stroke_width = 5, stroke_linejoin = "round" }
end

local HEART = "M64 112 Q12 78 12 46 A27 27 0 0 1 64 36 A27 27 0 0 1 116 46 Q116 78 64 112 Z"

return assets {
  gift = sprite {
    outlined("M18 58 H110 V80 H18 Z", "#F0788A"),
    outlined("M26 80 H102 V116 H26 Z", "#E25C70"),
    outlined("M56 58 H72 V116 H56 Z", color.gold),
    outlined("M64 56 Q40 20 28 36 Q20 52 64 56 Z", color.gold),
    outlined("M64 56 Q88 20 100 36 Q108 52 64 56 Z", color.gold),
  },
  talk = sprite {
    outlined("M18 22 H110 Q118 22 118 30 V80 Q118 88 110 88 H56 L32 110 V88 H18 Q10 88 10 80 V30 Q10 22 18 22 Z", color.cream),
    svg.circle { cx = 40, cy = 55, r = 8, fill = INK }, svg.circle { cx = 64, cy = 55, r = 8, fill = INK },
    svg.circle { cx = 88, cy = 55, r = 8, fill = INK },
  },
  order = sprite {
    outlined("M26 18 H102 V118 H26 Z", color.cream),
    outlined("M46 10 H82 V28 H46 Z", color.wood),
    svg.line("M40 52 L52 64 L72 42", 9, color.green),
    svg.line("M40 86 H88 M40 102 H76", 6, "#C4A573"),
  },
  heart = sprite { outlined(HEART, "#F0788A"), svg.line("M26 48 Q26 35 38 33", 6, "#FFD3D9") },
  -- A bar's segment is a heart that fills from below.
  heart_empty = sprite { outlined(HEART, "#E8D8BE") },
  heart_full = sprite { svg.path { d = HEART, fill = "#F0788A" } },
  heart_rim = sprite {
    svg.path { d = HEART, fill = "none", stroke = INK, stroke_width = 5, stroke_linejoin = "round" },
    svg.line("M26 48 Q26 35 38 33", 6, "#FFD3D9"),
  },
}
