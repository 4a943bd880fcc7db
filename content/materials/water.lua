-- Ponds and streams. It goes under the other blended things, such as smoke.
return Material { shader = "shaders/water", blend = "Alpha", order = -1 }
