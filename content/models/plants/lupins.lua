local parts = require "_parts"

return parts.flowers(4, 0.36, shape.lathe { { 0, -0.05 }, { 0.075, 0.03 }, { 0.055, 0.15 }, { 0, 0.42 },
  sides = 4, turn = { -10, 0, 0 }, upward = 0.4, color = { "#7E62CE", "#D3BBFA" } })
