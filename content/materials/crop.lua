-- What the player grows: it sways, but stays fresh on polluted land.
return Material { shader = "shaders/foliage", properties = { _Sway = 0.09 } }
