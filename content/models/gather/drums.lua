local parts = require "_parts"
local waste = require "models/waste/_parts"

return shape.model {
  parts.mound(1.8),
  waste.drum(palette.red) { at = { -0.26, 0, -0.15 }, turn = { -5, 0, 6 } },
  waste.drum("#3E78B5") { at = { 0.36, 0.26, -0.35 }, turn = { 72, 8, 0 }, scale = 0.8 },
  shape.blob { at = { 0.35, 0.04, 0.55 }, size = { 0.8, 0.16, 0.6 }, cut = 0.3, smooth = true, color = waste.ooze },
}
