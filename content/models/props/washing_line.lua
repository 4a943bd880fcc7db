-- Two posts 4 apart along X. What hangs between them is the joint "Washing".

local function cloth(x, width, drop, color)
  local top = 1.78 + 0.035 * x * x
  return shape.faces { twoSided = true, material = "foliage", upward = 0.4, color = color, faces = { { 1, 2, 3, 4 } },
    points = { { x - width / 2, top, 0 }, { x + width / 2, top, 0 }, { x + width / 2, top - drop, 0.12 }, { x - width / 2, top - drop, 0.2 } } }
end

return shape.model { occlusion = 0.3, sway = 0.4,
  shape.mirror { shape.beam { from = { 2, -0.3, 0 }, to = { 2.06, 2.1, 0 }, size = 0.13, color = palette.wood } },
  shape.tube { { -2, 1.94, 0 }, { -1, 1.82, 0 }, { 0, 1.78, 0 }, { 1, 1.82, 0 }, { 2, 1.94, 0 }, radius = 0.02, sides = 3, color = palette.rope },
  shape.joint "Washing" {
    cloth(-1.1, 1.1, 1.1, palette.white),
    cloth(-0.05, 0.6, 0.7, palette.blue),
    cloth(0.65, 0.5, 0.85, palette.yellow),
    cloth(1.35, 0.55, 0.6, palette.pink),
  },
}
