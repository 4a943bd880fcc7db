-- The pieces of the sorting game, one for each kind of garbage. A piece stands on its origin, squashed
-- to a quarter of its modelled height, and wobbles.

--- `label` names the node, by which a piece's kind can be told on the board.
local function piece(name, label, bits)
  local debris = {}
  for index, bit in ipairs(bits) do
    debris[index] = model("models/sorting/pieces/bits/" .. bit) { name = "Bit" .. index, position = { 0, 0.4, 0 } }
  end
  local found = {}
  for index in ipairs(bits) do found[index] = ref("Bit" .. index) end
  return model("models/sorting/pieces/" .. name) { name = label, position = { 0, 0.6, 0 }, scale = { 1, 0.25, 1 },
    MeshRenderer { castsShadows = false },
    GarbageView { fxUp = "templates/effects/sorting_puff", fxDown = "templates/effects/sorting_puff" },
    -- A few bits are enough to read as rubbish; each is one more draw.
    GarbageMesh { intensity = 1, vertexesMass = 0.04, force = 0.015, garbagesMaxCount = 2, garbages = found },
    debris,
  }
end

return assets {
  plastic = piece("plastic", "Plastic", { "cap" }),
  metal = piece("metal", "Metal", { "tab" }),
  organic = piece("organic", "Organic", { "seed" }),
  rubble = piece("rubble", "Rubble", { "grit" }),
  wood = piece("wood", "Wood", { "splinter" }),
}
