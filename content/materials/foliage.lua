-- Trees, reeds and flowers, which sway in the wind and wither on polluted land.
return Material { shader = "shaders/foliage", properties = { _Sway = 0.09, _Withers = 1 } }
