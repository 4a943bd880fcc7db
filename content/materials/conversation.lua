-- The post effect while a conversation runs: warmer, and darker towards the edges, so that the eye
-- rests on whoever speaks.
return Material {
  shader = "shaders/grade",
  properties = {
    _Saturation = 1.1,
    _Contrast = 0.18,
    _Vignette = 0.42,
    _LightTint = { 1.06, 1.0, 0.92 },
    _DarkTint = { 0.98, 0.96, 1.04 },
  },
}
