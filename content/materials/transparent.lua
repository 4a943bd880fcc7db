-- Glass, and things that are not quite there.
return Material { shader = "shaders/lit", blend = "Alpha", properties = { _Color = "#FFFFFF80" } }
