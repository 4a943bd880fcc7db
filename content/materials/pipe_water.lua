-- The glass of a pipe that water runs through: clear blue, and bright enough to read across a hall.
return Material { shader = "shaders/lit", properties = { _Color = "#4FB8E6", _Glow = 0.6 } }
