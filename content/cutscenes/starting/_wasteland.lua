-- What became of the land.
local land = scenery.on(require("models/wasteland/_land").height)

local function factory(x, z, turn, scale)
  local smoke = node "Smoke" {
    ParticleEmitter {
      materials = { "materials/smoke" }, isPrewarmed = true, rate = 2, lifetime = { 7, 9 }, speed = { 1.4, 1.8 }, spread = 8,
      wind = { 1.4, 0, 0 }, size = { 2, 3 }, growth = 3.5, startColor = "#3A3030C0", fade = { 0.05, 0.6 },
    },
  }
  local works = model "models/waste/smokestacks" { inside "Flue1" { smoke }, inside "Flue2" { smoke }, inside "Flue3" { smoke } }
  return land.place { works, at = { x, z }, turn = turn, scale = scale, lift = -0.5 }
end

local function dead(kind, x, z, turn, scale)
  return land.place { model("models/trees/" .. kind) { inside "Leaves" { active = false } }, at = { x, z }, turn = turn, scale = scale }
end

local function strewn(kind, x, z, radius, count)
  return land.cluster { "models/" .. kind, at = { x, z }, radius = radius, count = count }
end

return node "Wasteland" { active = false,
  node "Sun" { rotation = { 24, 75, 0 },
    Light { color = "#FFB884", intensity = 0.95, shadowStrength = 0.7 },
    Environment {
      sky = "cutscenes/starting/sky", ambientSky = "#94848C", ambientEquator = "#8C7C74", ambientGround = "#6A5A50",
      fogColor = "#B87448", fogStart = 8, fogEnd = 135,
    },
  },
  model "models/wasteland/ground",
  factory(12, 62, 190, 1), factory(-34, 84, 160, 1.1),
  dead("willow", -6.5, 3, 10, 1.15), dead("oak", 9, 9, 40, 1.3), dead("birch", 3, 17, 0, 1), dead("oak", -14, 18, 160, 1.2),
  strewn("trees/far_snag", -20, 40, 14, 14), strewn("trees/far_snag", 26, 34, 12, 12),
  land.fence { { 2.5, -2 }, { 6, -1.4 }, { 10, 1 } },
  land.place { "models/waste/scrap_heap", at = { 4.5, 4 }, turn = 30, scale = 1.3 },
  land.place { "models/waste/scrap_heap", at = { -5, 14 }, turn = 140, scale = 1.6 },
  land.place { "models/waste/tyres", at = { -3.4, -2.5 } },
  land.place { "models/waste/sludge", at = { -0.5, 1.5 }, scale = 1.5, lift = 0.1 },
  land.place { "models/props/stump", at = { 1.2, -4 } },
  land.place { "models/animals/crow", at = { 1.2, -4 }, turn = 240, lift = 0.5 },
  strewn("waste/drum", -1.8, 4, 1.5, 3), strewn("waste/drum", 8, 3, 1.2, 2),
  strewn("waste/thistle", 0, 2, 12, 45), strewn("rocks/rock", 0, 6, 14, 16),
  node "Ash" { position = { 0, 4, 0 },
    ParticleEmitter { isPrewarmed = true, rate = 22, boxSize = { 22, 6, 14 }, lifetime = { 4, 6 }, speed = { 0, 0.1 },
      wind = { 0.9, -0.5, 0 }, flutter = 0.4, size = { 0.04, 0.08 }, startColor = "#D8C8B8" },
  },
}
