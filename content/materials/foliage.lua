-- Leaves, reeds and flowers, which sway in the wind.
return Material { shader = "shaders/foliage", properties = { _Sway = 0.09 } }
