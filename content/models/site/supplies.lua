-- What has been brought to a construction site: planks, blocks and a keg of nails.
local function layer(count, height)
  return shape.row { at = { 0, height, 0 }, count = count, step = { 0, 0, 0.23 },
    shape.box { on = { 0, 0, 0 }, size = { 1.5, 0.1, 0.21 }, bevel = 0.015, color = palette.wood_light, jitter = 0.07 },
  }
end

local function blocks(count, height)
  return shape.row { at = { 0, height, 0 }, count = count, step = { 0.33, 0, 0 },
    shape.box { on = { 0, 0, 0 }, size = { 0.31, 0.22, 0.42 }, bevel = 0.035, rough = 0.01, color = palette.stone_light },
  }
end

return shape.model {
  shape.group { at = { 0, 0.05, -0.45 }, turn = 8,
    shape.mirror { shape.box { on = { 0.5, 0, 0 }, size = { 0.12, 0.1, 0.8 }, color = palette.wood_dark } },
    layer(3, 0.1), layer(3, 0.21), layer(2, 0.32),
  },
  shape.group { at = { -0.3, 0.05, 0.5 }, turn = -12, blocks(3, 0), blocks(2, 0.22), blocks(1, 0.44) },
  shape.lathe { at = { 0.6, 0.05, 0.5 }, sides = 8, color = palette.machine,
    { 0.17, 0 }, { 0.23, 0.32, palette.brass }, { 0.24, 0.38 }, { 0.2, 0.38, palette.steel }, { 0, 0.33 } },
}
