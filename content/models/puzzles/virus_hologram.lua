-- What a terminal projects while someone works it: the network's node in a cage of rings.
return shape.model { floor = false, shadows = false, material = "glow", color = "#6FE6F0",
  shape.lathe { { 0, -0.12 }, { 0.1, 0 }, { 0, 0.12 }, sides = 6, at = { 0, 0.25, 0 }, color = "#FFD447" },
  shape.ring { at = { 0, 0.25, 0 }, radius = 0.2, thickness = 0.012, sides = 16 },
  shape.ring { at = { 0, 0.25, 0 }, radius = 0.2, thickness = 0.012, sides = 16, turn = { 90, 0, 0 } },
  shape.ring { at = { 0, 0.25, 0 }, radius = 0.2, thickness = 0.012, sides = 16, turn = { 90, 90, 0 } },
  shape.cone { at = { 0, 0, 0 }, radius = 0.06, height = 0.08, sides = 8, color = "#3FB8A8" },
}
