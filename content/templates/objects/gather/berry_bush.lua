local parts = require "_parts"

local function bush(name, size, shown)
  return model "models/gather/berry_bush" { name = name, scale = { size, size, size }, active = not shown,
    inside "Blossom" { active = shown == "Blossom" },
    inside "Berries" { active = shown == "Berries" },
  }
end

return node "BerryBush" {
  InteractiveTree { data = "objects/berry_bush", objectKey = "GROW", uiBarOffset = 1.3,
    stages = {
      { time = 30, model = ref "Sprout" },
      { time = 45, model = ref "InBloom" },
      { model = ref "Ripe", canPickup = true },
    },
    onDeath = { call("Solid", "SetActive", false), call("FallingLeaves", "Play"), call("Voice", "Play") },
  },
  BuildCollider { size = { 0.9, 1, 0.9 } },
  bush("Sprout", 0.45), bush("InBloom", 0.8, "Blossom"), bush("Ripe", 1.05, "Berries"),
  parts.solid(0.35), parts.leaves(palette.leaf, 1.1, 1), parts.voice("Voice", "sounds/gather/ends/rustle"),
}
