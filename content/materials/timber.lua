-- Trunks, boughs and beams that the camera passes through. Like leaves, they thin out before it.
return Material { shader = "shaders/foliage" }
