-- Soft particles: smoke and dust.
return Material { shader = "shaders/particle", blend = "Alpha", properties = { _Softness = 1, _NearFade = 5, _Haziness = 0.8 } }
