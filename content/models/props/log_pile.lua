local function log(_, roll)
  return shape.lathe { { 0.12, -0.45, palette.wood_light }, { 0.17, -0.44 }, { 0.17, 0.44, palette.wood_light }, { 0.12, 0.45, palette.wood_light },
    at = { 0, 0, roll(0.07) }, turn = { 90, roll(4), 0 }, sides = 6, color = palette.bark, jitter = 0.06 }
end

return shape.model {
  shape.each(3, function(layer)
    return shape.row { at = { 0, layer * 0.28 - 0.14, 0 }, count = 5 - layer, step = { 0.33, 0, 0 }, log }
  end),
}
