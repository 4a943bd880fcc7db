-- The bits that show in a piece's surface: caps, tabs, seeds, grit and splinters.
return assets {
  cap = shape.model { floor = false, shape.cylinder { radius = 0.03, height = 0.06, sides = 6, color = palette.red } },
  tab = shape.model { floor = false, shape.box { size = { 0.05, 0.06, 0.02 }, color = palette.brass } },
  seed = shape.model { floor = false, shape.ball { size = { 0.04, 0.06, 0.04 }, sides = 6, color = palette.yellow } },
  grit = shape.model { floor = false, shape.box { size = { 0.04, 0.07, 0.04 }, color = palette.stone_light } },
  splinter = shape.model { floor = false, shape.box { size = { 0.02, 0.09, 0.02 }, color = palette.wood_dark } },
}
