-- The tufts that the ground scatters over itself.
return Material {
  shader = "shaders/grass/blades", isTwoSided = true, castsShadows = false,
  properties = { _LushColor = "#5DAE4B", _SunnyColor = "#93CB58", _TipColor = "#BFE070" },
}
