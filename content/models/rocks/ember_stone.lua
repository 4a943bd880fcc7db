-- A boulder about 1.8 across, with crystals breaking out of it.

return shape.model { jitter = 0.06,
  shape.blob { at = { 0, 0.65, 0 }, size = { 1.9, 1.7, 1.7 }, lumps = 0.25, cut = 0.1, rough = 0.05, color = { "#5E5870", "#9A92A8" } },
  shape.radial { at = { 0, 0.6, 0 }, count = 7, function(_, roll)
    return shape.group { turn = { roll(15, 80), roll(20), 0 },
      shape.lathe { { 0.15, 0.6 }, { 0.19, roll(1.05, 1.2) }, { 0, roll(1.3, 1.45) }, sides = 5, color = { palette.orange, palette.yellow } },
    }
  end },
}
