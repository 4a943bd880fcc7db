-- A building while the player looks for a place for it.
return Material { shader = "shaders/lit", blend = "Alpha", properties = { _Color = "#E4F6FFD8", _Glow = 0.25 } }
