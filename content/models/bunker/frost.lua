-- Rime on the floor around the sleep pod.

return shape.model { occlusion = 0, shadows = false, color = { "#9CD4F0", "#D8F4FF" },
  shape.scatter { count = 22, radius = 1.7, vary = 0.45, scale = { 0.85, 1, 1.15 },
    shape.blob { size = { 0.8, 0.1, 0.7 }, detail = 1 },
    shape.cone { radius = 0.09, height = 0.34, sides = 4, turn = { 18, 0, 0 } },
    shape.cone { at = { 0.12, 0, 0 }, radius = 0.06, height = 0.2, sides = 4, turn = { 0, 0, -25 } },
  },
}
