-- A piece of `ember_stone`, centred on the origin.

return shape.model { jitter = 0.08, floor = false, occlusion = 0,
  shape.blob { size = { 0.8, 0.65, 0.7 }, detail = 1, rough = 0.07, color = { "#5E5870", "#9A92A8" } },
  shape.cone { at = { 0.1, 0.15, 0 }, turn = { 20, 0, -25 }, radius = 0.14, height = 0.45, sides = 5, color = palette.orange },
}
