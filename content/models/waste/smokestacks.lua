-- A factory for the skyline. Smoke belongs at the joints "Flue1" to "Flue3".

local BRICK, SHED = "#7A5546", "#5C5654"
local heights = { 19, 24, 16 }

return shape.model { occlusion = 0, shadows = false,
  shape.row { count = 4, step = { 5, 0, 0 },
    shape.extrusion { { -2.5, -4 }, { 2.5, -4 }, { 2.5, 8 }, { -2.5, 5.5 }, depth = 8, color = SHED },
  },
  shape.row { at = { 0, 0, -5 }, count = #heights, step = { 6, 0, 0 }, function(i)
    local height = heights[i]
    return shape.group {
      shape.lathe { { 1.6, 0 }, { 1.15, height - 4, palette.stone_light }, { 1.1, height - 2.6 }, { 1, height - 0.8, SHED }, { 1.25, height },
        sides = 6, color = BRICK },
      shape.joint("Flue" .. i) { at = { 0, height, 0 } },
    }
  end },
}
