-- A fine day. The day cycle gives a copy of it other cube maps.
return Material { shader = "shaders/sky", properties = { _ClearTex1 = "skies/day" } }
