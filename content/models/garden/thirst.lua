-- Hangs over a dry bed: a drop of water, crossed out.
return require "_sign" (
  shape.extrusion { { 0, 0.25 }, { 0.15, 0 }, { 0.165, -0.08 }, { 0.13, -0.17 }, { 0.05, -0.22 }, { -0.05, -0.22 }, { -0.13, -0.17 },
    { -0.165, -0.08 }, { -0.15, 0 }, depth = 0.06, color = { "#2F9BD0", "#7FD8F2" } },
  shape.box { turn = { 0, 0, 45 }, size = { 0.72, 0.05, 0.08 }, color = palette.red })
