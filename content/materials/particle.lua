-- Crisp round particles: drops and petals.
return Material { shader = "shaders/particle", blend = "Alpha", properties = { _Softness = 0.35 } }
