-- The character creator's pictures.
local WHITE, INK = "#FFFFFF", "#4A3728"

local function sprite(parts) return svg.sprite { size = { 88, 88 }, parts } end

local function pip(x, y) return svg.circle { cx = x, cy = y, r = 7, fill = INK } end

return assets {
  -- White, to be tinted.
  swatch = sprite { svg.circle { cx = 44, cy = 44, r = 34, fill = WHITE, stroke = "#B4ACA4", stroke_width = 4 } },
  chosen = sprite { svg.circle { cx = 44, cy = 44, r = 41, fill = "none", stroke = "#5DAE4B", stroke_width = 6 } },
  die = sprite { svg.g { transform = "rotate(-12 44 44)",
    svg.path { d = "M26 12 H62 Q76 12 76 26 V62 Q76 76 62 76 H26 Q12 76 12 62 V26 Q12 12 26 12 Z",
      fill = WHITE, stroke = INK, stroke_width = 5 },
    pip(29, 29), pip(44, 44), pip(59, 59),
  } },
}
