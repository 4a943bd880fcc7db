-- A hand cart at rest on its shafts, which point along +Z.

local wheel = shape.group { at = { 0.68, 0.46, 0 }, turn = { 0, 0, 90 },
  shape.ring { radius = 0.42, thickness = 0.11, color = palette.wood_dark },
  shape.radial { count = 3, shape.box { size = { 0.05, 0.05, 0.8 }, color = palette.wood_light } },
}

return shape.model { color = palette.wood, jitter = 0.05,
  shape.mirror { wheel },
  shape.group { at = { 0, 0.55, 0 }, turn = { 15, 0, 0 },
    shape.box { size = { 1.15, 0.08, 1.6 } },
    shape.box { on = { 0, 0, -0.78 }, size = { 1.15, 0.42, 0.06 }, color = palette.machine },
    shape.mirror {
      shape.row { at = { 0.56, 0.24, 0 }, count = 2, step = { 0.03, 0.21, 0 }, shape.box { size = { 0.06, 0.17, 1.65 }, color = palette.machine } },
      shape.box { at = { 0.42, -0.06, 0.6 }, size = { 0.08, 0.08, 2.5 }, color = palette.wood_light },
    },
    shape.blob { at = { 0, 0.32, -0.05 }, size = { 1.05, 0.8, 1.45 }, cut = 0.15, color = palette.straw },
  },
}
