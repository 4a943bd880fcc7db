-- Hangs over a plot whose crop needs cleaner ground: a clod of earth with a wilted sprout, on a
-- puddle of sludge.
local CLOD, SLUDGE, WILTED = "#6E4B31", "#8FA32E", "#9C8A4A"

return require "_sign" (
  shape.extrusion { { -0.24, -0.12 }, { 0.24, -0.12 }, { 0.2, -0.02 }, { 0.1, 0.04 }, { -0.08, 0.05 }, { -0.2, 0 },
    depth = 0.06, color = { CLOD, "#8A5E3C" } },
  shape.extrusion { { -0.28, -0.2 }, { 0.28, -0.2 }, { 0.22, -0.13 }, { -0.22, -0.13 }, depth = 0.05, color = SLUDGE },
  shape.beam { from = { 0, 0.04, 0.04 }, to = { 0.02, 0.2, 0.04 }, size = { 0.03, 0.03 }, color = WILTED },
  shape.beam { from = { 0.02, 0.2, 0.04 }, to = { 0.12, 0.12, 0.04 }, size = { 0.07, 0.02 }, color = WILTED },
  shape.beam { from = { 0.01, 0.15, 0.04 }, to = { -0.1, 0.09, 0.04 }, size = { 0.06, 0.02 }, color = WILTED })
