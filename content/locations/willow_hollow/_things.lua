-- What the hollow is dressed with. Each part of it fills a `things.dressing()`: see kit/dressing.lua.

local land = require "_land"

local things = {
  dry = scenery.on(land.height),
  afloat = scenery.on(function() return land.water_level end),
  round = dressing.round, square = dressing.square, crag = dressing.crag, playing = dressing.playing,
}

function things.flowers(kind, x, z, radius, count)
  return things.dry.cluster { "models/plants/" .. kind, at = { x, z }, radius = radius, count = count,
    scale = { 0.95, 1.35 }, where = land.is_meadow }
end

function things.weeds(x, z, radius, count)
  return things.dry.cluster { "models/waste/thistle", at = { x, z }, radius = radius, count = count,
    scale = { 0.7, 1.4 }, where = land.is_meadow }
end

function things.sludge(x, z, scale)
  return things.dry.place { model "models/waste/sludge" { ground.bare { radius = 1.2 * scale } }, at = { x, z }, turn = x * 70, scale = scale }
end

function things.butterfly(x, z)
  return things.dry.place { things.playing("models/animals/butterfly", "Flutter", 1 + 0.2 * math.sin(x)),
    at = { x, z }, lift = 1.1, turn = x * 40 }
end

function things.crow(x, z, height)
  return things.dry.place { things.playing("models/animals/crow", "Circle", 1 + 0.2 * math.sin(height)),
    at = { x, z }, lift = height, turn = height * 200 }
end

function things.dressing() return dressing.on(things.dry) end

return things
