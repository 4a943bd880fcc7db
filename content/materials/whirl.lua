-- The light inside the time machine.
return Material { shader = "shaders/unlit", properties = { _MainTex = "patterns/ripples" } }
