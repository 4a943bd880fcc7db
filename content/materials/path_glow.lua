-- The drone's trail to a quest's goal: a soft band of light, brightest along its middle.
return Material {
  shader = "shaders/particle",
  blend = "Additive",
  properties = { _Softness = 1, _Roundness = { 0, 1 }, _NearFade = 1.5 },
}
