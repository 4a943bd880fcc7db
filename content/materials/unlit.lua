-- Colours that no light changes.
return Material { shader = "shaders/unlit" }
