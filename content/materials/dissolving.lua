-- Things that are about to be eaten away, and what is left of them.
local function dissolving(power, edge)
  return Material {
    shader = "shaders/dissolve", castsShadows = false,
    properties = { _DissolveTex = "patterns/blotches", _DissolvePower = power, _DissolveEmissionThickness = -0.05, _DissolveEmissionColor = edge },
  }
end

return assets {
  frost = dissolving(0.65, "#C8F0FF"), ember = dissolving(0.65, "#FFC35E"), ash = dissolving(-0.1, "#FF6A4D"),
  stone = dissolving(0.65, palette.stone_light), dust = dissolving(-0.1, palette.stone_light),
}
