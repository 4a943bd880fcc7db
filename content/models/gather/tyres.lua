local parts = require "_parts"
local tyre = require("models/waste/_parts").tyre()

return shape.model {
  parts.mound(1.7),
  tyre { at = { -0.12, 0.02, 0 } },
  tyre { at = { -0.04, 0.28, 0.05 }, turn = 20 },
  tyre { at = { -0.18, 0.54, -0.02 }, turn = { 5, 10, 4 } },
  tyre { at = { 0.42, 0.36, 0.05 }, turn = { 0, 0, -62 }, scale = 0.85 },
  shape.lathe { { 0.2, 0 }, { 0.14, 0.04 }, { 0.1, 0.2, palette.white }, { 0.07, 0.32 }, { 0.025, 0.5 },
    at = { -0.2, 0.7, 0 }, turn = { 10, 0, 14 }, sides = 6, color = palette.orange },
}
