local parts = require "_parts"

local function shards(source)
  return shape.each(6, function(i, roll)
    return model(source) { layer = layers.ignore_rays, scale = { 0.8, 0.8, 0.8 },
      position = i > 4 and curve.around(180 * i, 0.24, 0.85) or curve.around(90 * i, 0.42, 0.35), rotation = { roll(30), roll(180), 0 },
      Body {}, BoxCollider { size = { 0.42, 0.42, 0.42 } },
    }
  end)
end

--- `breaking` has the fields of its `StoneDestructionAnimation` that are its own.
local function stone(name, given, breaking)
  breaking.shards, breaking.meshesRenderer, breaking.explosionForce = { ref "Shards" }, { ref "Whole" }, 130
  return node(name) {
    InteractiveGameObject { data = given.kind, objectKey = "STATIC_DESTRUCTION", uiBarOffset = 1.6,
      onHit = parts.hit(), onDeath = parts.death(call("Chips", "Play")) },
    StoneDestructionAnimation(breaking),
    BuildCollider { size = { 1.3, 1.2, 1.3 } },
    node "Shaken" { HitShake {}, given.whole { name = "Whole" } },
    node "Shards" { active = false, shards(given.shard) },
    parts.solid(0.62), parts.chips(given.chips, 0.9), parts.dust(), parts.voice("Voice", given.sound),
  }
end

return assets {
  boulder = stone("Boulder", {
    kind = "objects/stones/boulder", whole = model "models/gather/boulder", shard = "models/gather/shard",
    chips = palette.stone_light, sound = "sounds/gather/ends/crumble",
  }, {
    warmColor = "#000000", shardWarmColor = "#000000",
    dissolveMaterialStart = "materials/dissolving/stone", dissolveMaterialEnd = "materials/dissolving/dust",
  }),
  ember = stone("EmberStone", {
    kind = "objects/stones/ember", whole = model "models/rocks/ember_stone" { scale = { 0.7, 0.7, 0.7 } }, shard = "models/rocks/ember_shard",
    chips = palette.brass, sound = "sounds/shatter",
  }, {
    warmColor = "#E06A00", shardWarmColor = "#50200C",
    dissolveMaterialStart = "materials/dissolving/ember", dissolveMaterialEnd = "materials/dissolving/ash",
  }),
}
