-- The tufts that the ground scatters over itself.
return Material {
  shader = "shaders/grass/blades", isTwoSided = true, castsShadows = false,
  properties = { _LushColor = "#58A848", _SunnyColor = "#7CBC50", _TipColor = "#B4DC68" },
}
