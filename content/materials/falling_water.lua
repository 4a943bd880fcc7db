return Material { shader = "shaders/lit", properties = { _MainTex = "patterns/ripples" } }
