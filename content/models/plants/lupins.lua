local parts = require "_parts"

return parts.flowers(4, 0.36, shape.lathe { { 0, -0.05 }, { 0.085, 0.05 }, { 0, 0.48 },
  sides = 5, turn = { -10, 0, 0 }, upward = 0.4, color = { "#7E62CE", "#D3BBFA" } })
