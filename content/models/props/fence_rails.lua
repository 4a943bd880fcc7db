-- They reach from a post at the origin to the next, 1.6 along Z.

return shape.model { color = palette.wood_light, jitter = 0.05, occlusion = 0.4,
  shape.beam { from = { 0, 0.76, 0 }, to = { 0, 0.73, 1.6 }, size = { 0.06, 0.15 }, rough = 0.012 },
  shape.beam { from = { 0, 0.36, 0 }, to = { 0, 0.4, 1.6 }, size = { 0.06, 0.15 }, rough = 0.012 },
}
