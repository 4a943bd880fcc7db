-- Peelings and leaves gone soft.
return shape.model { floor = false,
  shape.blob { on = { 0, 0, 0 }, size = { 0.27, 0.76, 0.27 }, lumps = 0.25, detail = 1, color = { "#6E5431", "#8DA24A" } },
}
