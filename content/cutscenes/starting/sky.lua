return Material { shader = "shaders/sky", properties = { _ClearTex1 = "skies/polluted/dusk" } }
