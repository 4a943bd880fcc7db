-- Lines and splines.
return Material {
  shader = "shaders/particle",
  blend = "Alpha",
  properties = { _Softness = 0.4, _Roundness = { 0, 1 } },
}
