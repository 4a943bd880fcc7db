local parts = require "_parts"

local YOUNG, GROWN = 0.55, 0.85

--- A tree's model, its sapling's, and where its ribbon is tied.
local LOOKS = {
  birch = { "models/trees/birch", "models/gather/sapling", { 0.13, 1.25, 0 }, 0.6 },
  oak = { "models/trees/oak", "models/gather/sapling", { 0.1, 1.15, 0.05 }, 1.15 },
  pine = { "models/gather/pine", "models/gather/pine_sapling", { 0.05, 1.2, 0 }, 0.85 },
}

local function standing(name, species, size, is_dead)
  local source, _, knot, girth = table.unpack(LOOKS[species])
  return model(source) { name = name, scale = { size, size, size },
    inside "Leaves" { active = not is_dead },
    model "models/gather/ribbon" { position = knot, scale = { girth, 1, girth } },
  }
end

local function template(kind, tree, stages, models, leaves)
  return node(tree.key) {
    InteractiveTree { data = "objects/trees/" .. kind, objectKey = "GROW", uiBarOffset = 2, stages = stages,
      onHit = parts.hit(leaves and call("FallingLeaves", "Play")), onDeath = parts.death() },
    BuildCollider { size = { 0.9, 2, 0.9 } },
    node "Shaken" { HitShake { tilt = 1.6, squash = 0.01 }, models },
    parts.solid(tree.trunk), parts.chips(palette.straw, 0.9, "splinter"), leaves and parts.leaves(leaves, 2.6, 2.4), parts.dust(),
    parts.voice("Voice", "sounds/gather/ends/fall"),
  }
end

local templates = {}
for species, tree in pairs(require "objects/_trees") do
  local dead, dead_young = "dead_" .. species, "dead_young_" .. species
  templates[species] = template(species, tree, {
    { time = tree.times[1], model = ref "Sapling", deadData = "objects/branches" },
    { time = tree.times[2], model = ref "Young", canDurability = true, deadData = "objects/trees/" .. dead_young },
    { model = ref "Grown", canDurability = true, deadData = not tree.hardy and "objects/trees/" .. dead or nil },
  }, {
    model(LOOKS[species][2]) { name = "Sapling" },
    standing("Young", species, YOUNG) { active = false },
    standing("Grown", species, GROWN) { active = false },
  }, tree.leaves)

  for kind, size in pairs { [dead] = GROWN, [dead_young] = YOUNG } do
    local stages = { { model = ref "Bare", canDurability = true } }
    templates[kind] = template(kind, tree, stages, standing("Bare", species, size, true))
  end
end

return assets(templates)
