-- Whatever has no special needs.
return Material { shader = "shaders/lit" }
