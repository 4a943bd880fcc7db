-- The hall's light: warm lamps hung from the trusses and over the rooms, cool day through the high
-- windows and the gate, all baked into the walls, and one light that gives the player a shadow.

local plan = require "models/works_hall/_plan"

local WARM, DAY, GATE = "#FFD49A", "#BFD6F0", "#FFEFD2"

--- { x, z } of each lamp, and the height of its bulb.
local HALL_LAMPS, HALL_BULB = {}, plan.main.height - 3.7
for _, z in ipairs(plan.bays) do
  HALL_LAMPS[#HALL_LAMPS + 1] = { -4.5, z }
  HALL_LAMPS[#HALL_LAMPS + 1] = { 4.5, z }
end
local ROOM_LAMPS, ROOM_BULB = { { -15, 4.3 }, { -15, 9.7 }, { -15, 18.2 }, { -15, 22.6 }, { 16, 10 }, { 16, 16.6 } }, 3.5

local function light(position, color, intensity, range)
  return node "Light" { position = position, Light { type = "Point", isBaked = true, color = color, intensity = intensity, range = range } }
end

local function lights_at(spots, y, intensity, range)
  return shape.each(#spots, function(i) return light({ spots[i][1], y, spots[i][2] }, WARM, intensity, range) end)
end

local lights = node "Lights" { LightSet { surfaces = ref "Furniture" },
  lights_at(HALL_LAMPS, HALL_BULB - 0.4, 1, 10),
  lights_at(ROOM_LAMPS, ROOM_BULB - 0.3, 0.9, 7.5),
  -- The day, through the windows and the gate.
  light({ -7.5, 6.4, 9 }, DAY, 0.7, 10), light({ -7.5, 6.4, 21 }, DAY, 0.7, 10),
  light({ 7.5, 6.4, 15 }, DAY, 0.7, 10), light({ 7.5, 6.4, 27 }, DAY, 0.7, 10),
  light({ 0, 6.4, 29.8 }, DAY, 0.6, 9),
  light({ 0, 2.4, 1.4 }, GATE, 1.3, 9),
  light({ -18, 3.2, 7 }, DAY, 0.55, 6), light({ -18, 3.2, 20 }, DAY, 0.55, 6), light({ 20, 3.2, 13 }, DAY, 0.55, 6),
  -- Not baked: it is there to give the player a shadow.
  node "Overhead" { rotation = { 64, 120, 0 }, Light { color = "#FFF1DC", intensity = 0.45 } },
}

local function lamps(spots, y, name)
  return shape.each(#spots, function(i)
    return model("models/works_hall/" .. name) { position = { spots[i][1], y, spots[i][2] },
      model "models/props/halo" { position = { 0, -0.12, 0 }, scale = { 1.1, 1.1, 1.1 }, RotateToCamera {} },
    }
  end)
end

local probes = {}
local function probe(from, to)
  for z = from[2] + 1.5, to[2] - 1, 4 do
    for x = from[1] + 1.5, to[1] - 1, 4 do probes[#probes + 1] = { x, 1.2, z } end
  end
end
probe(plan.main.from, plan.main.to)
for _, room in ipairs(plan.rooms) do probe(room.from, room.to) end

return node "Lighting" {
  Environment {
    ambientSky = "#6A6C80", ambientEquator = "#6E6460", ambientGround = "#5E5450",
    fogColor = "#3E3C46", fogStart = 16, fogEnd = 110, probePositions = probes,
  },
  lights,
  node "Lamps" { StaticBatch {}, lamps(HALL_LAMPS, HALL_BULB, "lamp_high"), lamps(ROOM_LAMPS, ROOM_BULB, "lamp_low") },
}
