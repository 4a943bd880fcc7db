-- The usual post effect.
return Material {
  shader = "shaders/grade",
  properties = {
    _Saturation = 1.06,
    _Contrast = 0.15,
    _Vignette = 0.16,
    _LightTint = { 1.03, 1.0, 0.96 },
    _DarkTint = { 0.96, 0.99, 1.08 },
  },
}
