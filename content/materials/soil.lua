-- The earth of a garden bed. The bed repeats the picture once for each plot.
return Material { shader = "shaders/lit", properties = { _MainTex = "patterns/plot" } }
