-- What moves or shines in Millbrook: water, bunting, lamplight, and the cairn that shatters.

local places = require "_places"
local brook = require("_plan").brook
local lamps = require("_scenery").lamps

local effects = {}

local FOUNTAIN = { places.fountain.at[1], 0, places.fountain.at[2] }
local PENNANTS = { "red", "yellow", "blue" }
local LIT_LAMPS = 4 -- The others only glow: each real light is paid for at every vertex.

effects.waters = node "Waters" { ground.water { "Brook", "Basin" },
  model "models/town/brook",
  dressing.round("models/town/fountain", 2.05) { position = FOUNTAIN },
}

effects.clean = {
  node "Jet" { position = { FOUNTAIN[1], 2.7, FOUNTAIN[3] },
    ParticleEmitter { isPrewarmed = true, rate = 110, lifetime = { 1.05, 1.15 }, speed = { 2.8, 3.3 }, spread = 24, gravity = 9,
      size = { 0.12, 0.22 }, startColor = "#B4ECFF" },
  },
  model "models/town/waterfall" { position = { brook.x, brook.level, brook.to - 0.6 }, rotation = { 0, 180, 0 },
    MaterialTileMove { speed = { 0, -0.3 } },
    node "Spray" { position = { 0, 0.1, 0.4 },
      ParticleEmitter { materials = { "materials/smoke" }, isPrewarmed = true, rate = 8, boxSize = { 2, 0, 0.4 }, speed = { 0.4, 0.8 },
        size = { 0.6, 0.9 }, growth = 1.6, startColor = "#FFFFFFB0" },
    },
  },
}

local function bunting(name, from, to)
  return rope.strung(name) { from = from, to = to, sag = 0.8, step = 0.6, section = function(i)
    return model "models/town/pennant" { MeshRenderer { materials = { "materials/pennants/" .. PENNANTS[i % #PENNANTS + 1] } } }
  end }
end

effects.bunting = {
  bunting("StreetBunting", { -12.4, 5, 6.1 }, { -12.4, 5, -6.1 }),
  bunting("ParkBunting", { -3.8, 4.6, -6.7 }, { 3.8, 4.6, -6.7 }),
  bunting("SquareBunting", { 0.9, 4.9, 10.4 }, { 8.8, 4.8, 13.6 }),
}

effects.lamplight = node "Lamplight" { active = false,
  shape.each(#lamps, function(i)
    local x, z, turn = table.unpack(lamps[i])
    local reach = curve.around(turn, 0.72)
    return model "models/props/halo" { position = { x + reach[1], 2.18, z + reach[3] }, RotateToCamera {},
      i <= LIT_LAMPS and Light { type = "Point", color = "#FFD18C", intensity = 4, range = 11 },
    }
  end),
}

local shards = shape.each(9, function(i, roll)
  local is_on_top = i > 6
  return model "models/gather/shard" { layer = layers.ignore_rays,
    position = is_on_top and curve.around(120 * i, 0.36, 1.15) or curve.around(60 * i, 0.66, 0.45), rotation = { roll(30), roll(180), 0 },
    Body {}, BoxCollider { size = { 0.45, 0.45, 0.45 } },
  }
end)

effects.stone = model "models/rocks/cairn" { name = "ShatteringStone",
  position = { places.stone.at[1], 0, places.stone.at[2] },
  MeshCollider { mesh = "models/rocks/cairn/Body" },
  StoneDestructable { shards = ref "Shards", explode = true, explosionForce = 190,
    warm = true, warmingTime = 1, warmColor = "#E8641E", explosionParticles = ref "Sparks",
    bliss = true, shardWarmColor = "#181000", minDisTime = 1.5, maxDisTime = 3,
    dissolve = true, dissolveMaterialStart = "materials/dissolving/stone", dissolveMaterialEnd = "materials/dissolving/dust",
  },
  node "Sparks" { position = { 0, 0.8, 0 },
    ParticleEmitter { materials = { "materials/spark" }, playsOnEnable = false, burst = 50, rate = 0, spread = 110, speed = { 3, 7 }, gravity = 7,
      lifetime = { 0.6, 1.2 }, size = { 0.15, 0.35 }, startColor = "#FFC35E" },
  },
  node "Shards" { active = false, shards, SoundSource { sound = "sounds/shatter", playsOnEnable = true } },
}

return effects
