-- A trestle that shuts a road 4 wide.

return shape.model { occlusion = 0.4,
  shape.row { at = { 0, 0.78, 0 }, count = 2, step = { 0, 0.45, 0 },
    shape.row { count = 7, step = { 0.55, 0, 0 }, function(i)
      return shape.box { size = { 0.55, 0.26, 0.07 }, color = i % 2 == 0 and palette.white or palette.red }
    end },
  },
  shape.mirror {
    shape.radial { at = { 1.6, 0, 0 }, count = 2, shape.beam { from = { 0, 0, 0.45 }, to = { 0, 1.25, 0.06 }, size = 0.11, color = palette.wood } },
  },
}
