-- A painting of the hollow as it once was, to hang on a wall. It is centred on the origin.

local function layer(depth, color, outline)
  return shape.extrusion { depth = depth, color = color, table.unpack(outline) }
end

return shape.model { occlusion = 0, floor = false, jitter = 0,
  shape.box { size = { 2.1, 1.4, 0.1 }, bevel = 0.03, color = palette.wood },
  shape.box { size = { 1.86, 1.16, 0.12 }, color = { "#DDF1FA", "#6FBDF2" } },
  shape.cylinder { at = { 0.55, 0.3, 0 }, turn = { 90, 0, 0 }, radius = 0.16, height = 0.07, sides = 10, color = palette.yellow },
  layer(0.14, palette.grass_dark, { { -0.93, -0.58 }, { 0.93, -0.58 }, { 0.93, 0 }, { 0.5, -0.02 }, { 0.1, -0.15 }, { -0.5, 0.12 }, { -0.93, 0.02 } }),
  layer(0.16, palette.grass, { { -0.93, -0.58 }, { 0.93, -0.58 }, { 0.93, -0.3 }, { 0.3, -0.16 }, { -0.3, -0.22 }, { -0.93, -0.36 } }),
  layer(0.18, palette.plaster, { { 0.1, -0.34 }, { 0.44, -0.34 }, { 0.44, -0.1 }, { 0.1, -0.1 } }),
  layer(0.2, palette.roof, { { 0.04, -0.11 }, { 0.5, -0.11 }, { 0.27, 0.1 } }),
  shape.box { at = { -0.45, -0.24, 0 }, size = { 0.06, 0.3, 0.18 }, color = palette.bark },
  shape.blob { at = { -0.45, 0.04, 0.08 }, size = { 0.46, 0.42, 0.08 }, color = palette.leaf_light },
}
