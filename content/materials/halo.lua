-- The glow in the air around a lamp.
return Material { shader = "shaders/halo", blend = "Additive" }
