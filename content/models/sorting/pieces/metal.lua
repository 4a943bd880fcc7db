-- A crushed can and its fellows.
return shape.model { floor = false, shape.cylinder { radius = 0.12, height = 0.76, top = 0.105, sides = 8, rough = 0.01, color = palette.steel } }
