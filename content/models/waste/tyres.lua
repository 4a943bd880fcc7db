local parts = require "_parts"

local tyre = parts.tyre()

return shape.model {
  tyre { at = { 0, -0.05, 0 } },
  tyre { at = { 0.42, 0.16, 0.15 }, turn = { 0, 20, -24 } },
}
