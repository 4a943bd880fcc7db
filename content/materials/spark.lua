-- Particles of light.
return Material { shader = "shaders/particle", blend = "Additive", properties = { _Softness = 1 } }
