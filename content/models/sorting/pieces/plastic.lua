-- A lump of plastic waste. Pieces are modelled four times as tall as they are shown: the game squashes
-- them to a quarter when they sit in a tube, and to nothing when they sink out of it.
return shape.model { floor = false, shape.ball { on = { 0, 0, 0 }, size = { 0.26, 0.76, 0.26 }, sides = 8, color = palette.blue } }
