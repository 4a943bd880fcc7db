-- The lanterns along the paths, and what shines after dark.

local land = require "_land"
local places = require "_places"
local things = require "_things"

local lamps = things.dressing()

--- Each is { x, z, turn }. They stand well back, and stay below the camera that follows the paths.
local LANTERNS = { { 4.6, -2.4, 140 }, { 3.9, -15, 100 }, { 28.6, -9.4, 180 }, { -13.4, 2.6, 200 }, { -3.2, 12.6, 120 } }

local function glow(position)
  return node "Glow" { position = position, Light { type = "Point", color = "#FFC670", intensity = 2.4, range = 12 } }
end

local glows = { glow { places.house.at[1], 2.2, places.doorstep.at[2] } }
for _, lantern in ipairs(LANTERNS) do
  local x, z, turn = table.unpack(lantern)
  local arm = curve.around(turn, 0.58)
  lamps.add { things.dry.place { things.round("models/props/lantern", 0.2), at = { x, z }, turn = turn } }
  table.insert(glows, glow { x + arm[1], land.height(x, z) + 1.75, z + arm[3] })
end

lamps.after_dark = {
  node "Lamplight" { active = false, glows },
  node "Fireflies" { active = false, position = { 0, 1.4, 0 },
    ParticleEmitter { materials = { "materials/spark" }, isPrewarmed = true, rate = 80, boxSize = { 62, 1.6, 56 },
      lifetime = { 3, 6 }, speed = { 0, 0.15 }, spread = 180, flutter = 0.6, size = { 0.16, 0.26 }, startColor = "#E4FF7A", fade = { 0.3, 0.4 } },
  },
}

return lamps
