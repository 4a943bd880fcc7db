-- Reaches 3.4 along Z from the bank. The origin is level with the water.

return shape.model { floor = false,
  shape.row { at = { 0, 0.42, 1.7 }, count = 10, step = { 0, 0, 0.34 }, function(_, roll)
    return shape.box { at = { roll(0.05), 0, 0 }, size = { 1.4, 0.08, 0.3 }, turn = roll(2.5),
      color = palette.mix(palette.wood, palette.wood_light, roll(0.4, 1)) }
  end },
  shape.mirror {
    shape.box { at = { 0.5, 0.32, 1.7 }, size = { 0.12, 0.14, 3.3 }, color = palette.wood_dark },
    shape.row { at = { 0.68, 0, 2.1 }, count = 2, step = { 0, 0, 2.2 },
      shape.lathe { { 0.11, -1 }, { 0.11, 0.58, palette.rope }, { 0.13, 0.6, palette.rope }, { 0.11, 0.7 }, { 0.11, 0.82, palette.wood_light },
        { 0.07, 0.87, palette.wood_light }, sides = 6, color = { palette.wood_dark, palette.wood } },
    },
  },
}
