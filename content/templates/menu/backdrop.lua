-- A corner of Willow Hollow as it could be, with its camera and its light. The middle is kept calm
-- for the title and the buttons.

local layout = require "models/menu/_land"
local land = scenery.on(layout.height)
local pond = scenery.on(function() return layout.water_level end)

local HOUSE_TURN = 205

local function playing(name, clip, speed)
  return model(name) { ClipPlayer { clip = name .. "/clips/" .. clip, speed = speed } }
end

--- A spot { x, z } given to the right of the house's middle and in front of it, as its door sees it.
local function by_house(right, ahead)
  local sin, cos = math.sin(math.rad(HOUSE_TURN)), math.cos(math.rad(HOUSE_TURN))
  return { layout.house[1] + right * cos + ahead * sin, layout.house[2] - right * sin + ahead * cos }
end

local homestead = node "Homestead" {
  land.place { model "models/buildings/cottage" { inside "ChimneyTop" { use "templates/effects/chimney_smoke" } }, at = layout.house, turn = HOUSE_TURN },
  land.place { "models/props/bench", at = by_house(1, 2.7), turn = HOUSE_TURN, scale = 0.9 },
  land.place { "models/props/barrel", at = by_house(-2.7, 1.8) },
  land.place { "models/props/crate", at = by_house(-3.6, 1.9), turn = 10 },
  land.place { "models/props/log_pile", at = by_house(2.8, -1), turn = HOUSE_TURN + 90 },
  land.place { "models/plants/rose_bush", at = by_house(2.7, 2), turn = 60, scale = 0.9 },
  land.place { "models/plants/rose_bush", at = by_house(-5, 1.4) },
  land.place { "models/props/lantern", at = { 3.3, 3 }, turn = 265 },
  land.along { "models/rocks/paving_stone", line = layout.path, step = 0.85, spread = 0.22, scale = { 0.75, 1.1 } },
}

local garden = node "Garden" {
  land.place { "models/farm/carrot_row", at = { 7.8, 0.9 }, turn = 12 },
  land.place { "models/farm/cabbage_row", at = { 7.4, -0.5 }, turn = 12 },
  land.place { "models/farm/pumpkin_row", at = { 7, -1.9 }, turn = 12 },
  land.place { "models/farm/scarecrow", at = { 10.2, -0.2 }, turn = 205 },
  land.place { "models/plants/sunflower", at = { 10.9, -0.9 }, turn = 200 },
  land.place { "models/plants/sunflower", at = { 11.4, -0.2 }, turn = 220, scale = 1.2 },
  land.place { "models/plants/sunflower", at = { 11.8, -1.1 }, turn = 190, scale = 0.9 },
  land.place { "models/farm/haystack", at = { 14.2, 3.4 } },
  land.fence { { 4.6, -5.2 }, { 8, -5.2 }, { 11.5, -3.6 }, { 15, -1.2 }, { 22, 1 } },
  land.fence { { -1.1, 11.5 }, { -4, 10.6 }, { -8, 11.5 }, { -14, 10 }, { -25, 8 } },
}

local function is_dry(x, z) return layout.from_pond(x, z) > 1 end

local waterside = node "Waterside" {
  pond.place { "models/props/jetty", at = { 2.9, -0.4 }, turn = 262 },
  pond.place { "models/props/rowing_boat", at = { -1.7, 1.3 }, turn = 305, lift = -0.03 },
  pond.place { "models/plants/lily_pads", at = { -7, -2.4 } },
  pond.place { "models/plants/lily_pads", at = { -5.4, 1.6 }, turn = 100 },
  pond.place { "models/plants/lily_pads", at = { -1.2, -3 }, turn = 220, scale = 0.85 },
  land.cluster { "models/plants/reeds", at = { -9, -1.4 }, radius = 1.1, count = 5 },
  land.cluster { "models/plants/reeds", at = { -2.6, 4.2 }, radius = 0.9, count = 4 },
  land.cluster { "models/plants/reeds", at = { -5.4, -4.6 }, radius = 0.7, count = 3 },
  land.cluster { "models/plants/reeds", at = { 0.9, 3 }, radius = 0.4, count = 2, scale = { 0.7, 0.9 } },
  land.place { "models/rocks/boulder", at = { -5.2, 4 }, turn = 170 },
  land.place { "models/rocks/boulder", at = { -7.6, -5.2 }, turn = 200, scale = 0.9 },
  land.cluster { "models/rocks/rock", at = { 0.4, 3.6 }, radius = 0.9, count = 3 },
  land.cluster { "models/rocks/rock", at = { -0.6, -4.4 }, radius = 0.9, count = 2, where = is_dry },
}

local trees = node "Trees" {
  land.place { "models/trees/willow", at = { -10, 3.2 }, turn = 10, scale = 1.15 },
  land.place { "models/trees/cherry", at = { -6.4, 17 }, turn = 30, scale = 0.95 },
  land.place { "models/trees/cherry", at = { 15.6, 8 }, turn = 150, scale = 1.1 },
  land.place { "models/trees/oak", at = { 13.4, 14.5 }, turn = 20, scale = 1.35 },
  land.place { "models/trees/oak", at = { -17.5, 11 }, turn = 160, scale = 1.2 },
  land.place { "models/trees/oak", at = { 21, 10 }, turn = 80, scale = 1.1 },
  land.place { "models/trees/birch", at = { 5.2, 15 }, turn = 0, scale = 0.95 },
  land.place { "models/trees/birch", at = { -14.6, 3 }, turn = 120, scale = 1.1 },
  land.place { "models/trees/birch", at = { -16.4, 1.6 }, turn = 250, scale = 0.9 },
  land.cluster { "models/trees/pine", at = { -17, 21 }, radius = 5, count = 4 },
  land.cluster { "models/trees/pine", at = { 22, 20 }, radius = 5, count = 4, scale = { 1, 1.35 } },
  land.cluster { "models/plants/bush", at = { -12, -0.6 }, radius = 1.6, count = 3 },
  land.cluster { "models/plants/bush", at = { -7, 9.4 }, radius = 1.6, count = 2 },
  land.cluster { "models/plants/bush", at = { 3.6, 12.5 }, radius = 1.4, count = 2 },
  land.place { "models/plants/rose_bush", at = { 8.6, -6.2 } },
  land.place { "models/props/stump", at = { -10.4, -4.2 } },
  land.place { "models/plants/mushrooms", at = { -9.5, -4.7 } },
}

local function flowers(kind, x, z, radius, count)
  return land.cluster { "models/plants/" .. kind, at = { x, z }, radius = radius, count = count, where = layout.is_meadow }
end

local meadow = node "Meadow" {
  flowers("tuft", 0, 3, 17, 280),
  land.along { "models/plants/tuft", line = { { -10, -6.4 }, { 0.4, -6.8 } }, step = 0.25, spread = 1.1 },
  flowers("daisies", -2.4, -6.6, 1.5, 6),
  flowers("daisies", 6.6, 2.4, 1.4, 5),
  flowers("daisies", -3, 7.4, 2, 5),
  flowers("buttercups", 0.4, -5.8, 1, 3),
  flowers("buttercups", 0.6, 5.6, 1.4, 4),
  flowers("buttercups", -11, 0.8, 1.6, 3),
  flowers("poppies", 6.6, -7.4, 1.1, 5), -- beside the creator's camera, not before it
  flowers("poppies", 10, 2.6, 1.3, 4),
  flowers("lupins", -6, -6.6, 0.9, 4),
  flowers("lupins", 3.2, 8, 0.9, 3),
  flowers("lupins", 6.9, -6, 0.6, 2),
}

local function wood(x, z, radius, count)
  return land.cluster { "models/trees/far_oak", "models/trees/far_pine", at = { x, z }, radius = radius, count = count, scale = { 0.7, 1.1 } }
end

local distance = node "Distance" {
  wood(-32, 26, 9, 9),
  wood(-33, 54, 11, 12),
  wood(20, 52, 8, 9),
  wood(-17, 50, 6, 6),
  land.along { "models/trees/far_oak", line = { { -1, 50 }, { 6, 49 }, { 13, 47 } }, step = 1.6, spread = 0.5, scale = { 0.35, 0.5 }, lift = -0.6 },
  land.cluster { "models/farm/haystack", at = { 5, 34 }, radius = 3.5, count = 3, scale = { 0.7, 0.85 } },
  wood(38, 34, 11, 12),
  wood(8, 84, 9, 9),
  wood(-62, 74, 14, 12),
  wood(56, 76, 16, 12),
  model "models/landscape/far_hills" { position = { -10, -1, 170 }, scale = { 1.2, 0.8, 1 } },
  model "models/landscape/far_hills" { position = { -100, -1, 150 }, rotation = { 0, 170, 0 }, scale = { 1.3, 1.3, 1 } },
  model "models/landscape/far_hills" { position = { 90, -1, 155 }, rotation = { 0, 190, 0 }, scale = { 1.4, 1.4, 1 } },
}

local life = node "Life" {
  land.place { playing("models/buildings/windmill", "Turn"), at = { -5, 47 }, turn = 165, scale = 0.62 },
  pond.place { playing("models/animals/duck", "Paddle"), at = { -4.2, -1.2 }, turn = 110, scale = 1.1 },
  pond.place { playing("models/animals/duck", "Paddle", 1.3), at = { -5.1, -0.6 }, turn = 130, scale = 0.7 },
  land.place { playing("models/animals/sheep", "Graze"), at = { -2.6, 15 }, turn = 120 },
  land.place { playing("models/animals/sheep", "Graze", 0.8), at = { -3.6, 20.5 }, turn = 230 },
  land.place { playing("models/animals/sheep", "Graze", 1.2), at = { -1.5, 16.4 }, turn = 200, scale = 0.65 },
  land.place { playing("models/animals/butterfly", "Flutter"), at = { 0.6, -6.4 }, lift = 0.8, turn = 40 },
  land.place { playing("models/animals/butterfly", "Flutter", 0.85), at = { 5, -3.4 }, lift = 1.3, turn = 250 },
  node "Petals" { position = { 0, 3, 3 },
    ParticleEmitter { isPrewarmed = true, rate = 2, boxSize = { 26, 4, 14 }, lifetime = { 6, 9 }, speed = { 0, 0.1 },
      wind = { 0.5, -0.25, -0.1 }, flutter = 0.5, size = { 0.07, 0.11 }, startColor = "#FFD0DF" },
  },
}

return node "Backdrop" {
  node "Camera" { tag = "MainCamera", position = layout.eye, rotation = { 6, 0, 0 },
    Camera { fieldOfView = 39, nearClip = 2 },
    PostEffect { material = "materials/grade" },
  },
  node "Sun" { rotation = { 33, 50, 0 },
    Light { color = "#FFE9C4", intensity = 1.15, shadowStrength = 0.95 },
    Environment {
      sky = "templates/menu/sky/material", ambientSky = "#9DB6E6", ambientEquator = "#ABAEBE",
      fogColor = "#D4ECF8", fogStart = 28, fogEnd = 430,
    },
  },
  node "Scenery" { StaticBatch {},
    model "models/menu/ground",
    model "models/menu/pond",
    homestead, garden, waterside, trees, meadow, distance,
  },
  life,
}
