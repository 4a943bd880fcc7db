local parts = require "_parts"

local function rubbish(kind, name, chips)
  return node(name) {
    InteractiveDirt { data = "objects/rubbish/" .. kind, objectKey = "TRASH", uiBarOffset = 1.3,
      onHit = chips and parts.hit(), onDeath = parts.death(call("Relief", "Play")) },
    BuildCollider { size = { 1.2, 1, 1.2 }, isAddToGrid = false },
    ground.stain { radius = 1.8 },
    node "Shaken" { HitShake {}, model("models/gather/" .. kind) },
    parts.solid(0.5), chips and parts.chips(chips, 0.7), parts.dust(), parts.relief(),
    parts.voice("Voice", "sounds/gather/ends/cleared"),
  }
end

return assets {
  bags = rubbish("bags", "Bags"),
  litter = rubbish("litter", "Litter"),
  tyres = rubbish("tyres", "Tyres"),
  pallets = rubbish("pallets", "Pallets", palette.wood_light),
  washer = rubbish("washer", "Washer", palette.yellow),
  drums = rubbish("drums", "Drums", palette.yellow),
  bin_bags = rubbish("bin_bags", "BinBags"),
}
