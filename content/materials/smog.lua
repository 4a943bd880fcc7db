-- The fumes over polluted land.
return Material { shader = "shaders/particle", blend = "Alpha", properties = { _Softness = 1, _NearFade = 12, _Haziness = 1 } }
