-- A building that is yet to be built, on its site.
return Material { shader = "shaders/lit", blend = "Alpha", properties = { _Color = "#8FD8FF58", _Glow = 0.8 } }
