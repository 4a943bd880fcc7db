-- Things that are about to be eaten away, and what is left of them.
local function dissolving(power, edge, glow)
  return Material {
    shader = "shaders/dissolve", castsShadows = false,
    properties = { _DissolveTex = "patterns/blotches", _DissolvePower = power, _DissolveEmissionThickness = -0.05, _DissolveEmissionColor = edge,
      _Emissive = glow },
  }
end

return assets {
  frost = dissolving(0.65, "#E4F8FF", "#2878B8"),
  ember = dissolving(0.65, "#FFC35E", "#E8641E"), ash = dissolving(-0.1, "#FF6A4D", "#000000"),
  stone = dissolving(0.65, palette.stone_light), dust = dissolving(-0.1, palette.stone_light),
}
