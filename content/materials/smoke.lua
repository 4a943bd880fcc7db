-- Soft particles: smoke, dust and smog.
return Material { shader = "shaders/particle", blend = "Alpha", properties = { _Softness = 1, _NearFade = 5 } }
