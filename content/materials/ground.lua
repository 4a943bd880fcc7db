-- The land, which withers where it is polluted.
return Material { shader = "shaders/ground" }
