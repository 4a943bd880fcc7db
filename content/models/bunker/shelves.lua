-- What is left of the stores: tins, jars and books.

local LABELS = { palette.red, palette.orange, palette.leaf, palette.yellow, palette.blue, palette.machine }

local function tins(y, count, seed)
  return shape.row { at = { 0, y, 0 }, count = count, step = { 1.6 / count, 0, 0 }, seed = seed, function(_, roll)
    local height = roll(0.2, 0.34)
    return shape.lathe { { 0.11, 0 }, { 0.11, 0.04, roll(LABELS) }, { 0.11, height - 0.04 }, { 0.11, height },
      at = { roll(0.04), 0, roll(0.08) }, sides = 6, color = palette.steel }
  end }
end

return shape.model { occlusion = 0.6,
  shape.row { at = { 0, 1.16, 0 }, count = 4, step = { 0, 0.6, 0 }, shape.box { size = { 1.9, 0.06, 0.55 }, color = palette.wood_light } },
  shape.mirror {
    shape.row { at = { 0.93, 0, 0 }, count = 2, step = { 0, 0, 0.5 }, shape.box { on = { 0, 0, 0 }, size = { 0.08, 2.3, 0.08 }, color = palette.iron } },
  },
  shape.box { on = { -0.4, 0.29, 0 }, size = { 0.7, 0.4, 0.45 }, bevel = 0.03, color = palette.wood },
  shape.blob { on = { 0.42, 0.29, 0 }, size = { 0.65, 0.42, 0.45 }, color = palette.rope },
  tins(0.89, 6, 1),
  shape.row { at = { -0.25, 1.49, 0 }, count = 8, step = { 0.13, 0, 0 }, function(_, roll)
    return shape.box { on = { 0, 0, 0 }, size = { 0.11, roll(0.3, 0.44), 0.32 }, turn = { 0, 0, roll(3) }, color = roll(LABELS) }
  end },
  tins(2.09, 3, 2),
}
