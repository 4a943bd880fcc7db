-- A tip about 5 across, too big to clear by hand.

local parts = require "_parts"

return shape.model { jitter = 0.07,
  shape.blob { at = { 0, 0.1, 0 }, size = { 5, 2.8, 4 }, lumps = 0.3, cut = 0.3, rough = 0.12, color = { "#4A4036", "#77664E" } },
  parts.drum(palette.rust) { at = { -1.1, 0.8, 0.6 }, turn = { 20, 0, 25 } },
  parts.tyre() { at = { 0.9, 0.95, 0.9 }, turn = { 35, 0, -20 } },
  parts.tyre() { at = { -0.6, 0.85, -1.2 }, turn = { -40, 0, 10 } },
  shape.box { at = { 0.4, 1.5, -0.3 }, size = { 0.8, 1.2, 0.7 }, turn = { 14, 30, -22 }, bevel = 0.07, color = "#B9B5A2" },
  shape.tube { { 1.4, 0.4, -0.6 }, { 1.8, 1.8, -0.8 }, { 2.4, 2, -0.8 }, radius = 0.16, sides = 5, color = palette.rust },
  shape.radial { count = 5, function(_, roll)
    return shape.box { at = { 0, 0.65, 1.8 }, size = { roll(0.25, 0.9), 0.06, 1.7 }, turn = { roll(15, 50), roll(40), roll(20) },
      color = roll { palette.rust, palette.iron, palette.wood_dark, "#56707A" } }
  end },
}
