-- Lamps and lit windows, which shine in their own colour.
return Material { shader = "shaders/lit", properties = { _Glow = 0.9 } }
