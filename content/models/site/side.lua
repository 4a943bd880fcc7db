-- One unit of a construction site's edge, along X: a board on the ground, and striped tape above it.
return shape.model { occlusion = 0,
  shape.box { on = { 0, -0.03, 0 }, size = { 1, 0.17, 0.07 }, color = palette.wood },
  shape.row { count = 7, step = { 1 / 7, 0, 0 },
    function(index)
      return shape.box { at = { 0, 0.46, 0 }, size = { 1 / 7, 0.06, 0.012 }, color = index % 2 == 0 and palette.white or palette.brass }
    end,
  },
}
