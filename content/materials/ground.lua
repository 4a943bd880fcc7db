-- The land. It is apart from the rest so that it can be tinted on its own.
return Material { shader = "shaders/lit" }
