-- A round table with two stools, laid for tea.

local function stand(radius, height)
  return shape.group {
    shape.cylinder { at = { 0, height - 0.09, 0 }, radius = radius, height = 0.09, bevel = 0.025, sides = 10, color = palette.wood },
    shape.radial { count = 3,
      shape.beam { from = { radius * 0.75, 0, 0 }, to = { radius * 0.45, height - 0.05, 0 }, size = 0.09, color = palette.wood_dark },
    },
  }
end

return shape.model { occlusion = 0.6,
  stand(0.75, 0.85),
  shape.mirror { stand(0.28, 0.48) { at = { 1.05, 0, 0 } } },
  shape.lathe { { 0.1, 0 }, { 0.17, 0.1 }, { 0.11, 0.22 }, { 0, 0.28 }, at = { 0, 0.85, 0 }, sides = 8, color = palette.brass },
  shape.tube { { 0.12, 0.93, 0 }, { 0.28, 1.07, 0 }, radius = 0.03, sides = 5, color = palette.brass },
  shape.mirror { shape.cylinder { at = { 0.42, 0.85, 0.15 }, radius = 0.05, top = 0.07, height = 0.1, sides = 6, color = palette.white } },
}
