-- The two sets of baked lights, the lamps, and the switch that chooses between them.

local rooms = require "models/bunker/_rooms"

local WARM, AURA, ALARM = "#FFE2B0", "#7FF0E4", "#FF6A4D"
local LAMPS = {
  { -2.2, 4.1, 0.4 }, { 2.6, 4.1, 0.4 }, { 0, 4.3, -5.4 }, { 0.9, 3.7, 5.6 },
  { -4.2, 5, 15 }, { 4.2, 5, 15 }, { -5.4, 4.8, 20 }, { 5.4, 4.8, 20 },
}

local function light(position, color, intensity, range)
  return node "Light" { position = position, Light { type = "Point", isBaked = true, color = color, intensity = intensity, range = range } }
end

local function for_each_lamp(make) return shape.each(#LAMPS, function(i) return make(LAMPS[i]) end) end

--- What shines whichever way the switch is thrown.
local function embers(strength)
  return {
    light({ 0, 2.8, 20.8 }, AURA, 2.4 * strength, 16),
    light({ 0, 3.4, 24.6 }, "#7F9CFF", 2.6 * strength, 16),
    light({ -4.9, 1.6, 3.2 }, "#FFB0EC", 1.6 * strength, 6),
    light({ 4.7, 0.7, -4.2 }, palette.orange, 1.6 * strength, 7),
    light({ -4.2, 1.5, -0.7 }, AURA, 0.8 * strength, 7),
  }
end

local lights_on = node "LightsOn" { LightSet { surfaces = ref "Furniture" },
  embers(1),
  -- Not baked: it is there to give the player a shadow.
  node "Overhead" { rotation = { 62, 60, 0 }, Light { color = WARM, intensity = 0.5 } },
  for_each_lamp(function(at) return light({ at[1], at[2] - 0.5, at[3] }, WARM, 0.9, 16) end),
}

local lights_off = node "LightsOff" { active = false, LightSet { surfaces = ref "Furniture" },
  embers(1.3),
  light({ 0, 4.6, 3.2 }, ALARM, 1.3, 14),
  light({ 0, 4.4, -8.2 }, ALARM, 1.3, 14),
  light({ 0, 4.6, 10.8 }, ALARM, 1.3, 14),
}

local lamps = node "Lamps" { StaticBatch {}, ShowHideByTag { tag = "Lamplight" },
  for_each_lamp(function(at)
    return model "models/bunker/ceiling_lamp" { position = at,
      inside "Bulb" { tag = "Lamplight" },
      model "models/props/halo" { tag = "Lamplight", position = { 0, -0.1, 0 }, scale = { 1.2, 1.2, 1.2 }, RotateToCamera {} },
    }
  end),
}

local function on_flip(is_on)
  return {
    call("Lighting", is_on and "LightOn" or "LightOff"),
    call("Lamps", is_on and "Show" or "Hide"),
    call("Up", "SetActive", is_on),
    call("Down", "SetActive", not is_on),
    call("LightSwitch", "Play"),
  }
end

local switch = model "models/bunker/switch_box" { name = "LightSwitch", position = { -3.2, 1.7, rooms.quarters.to }, rotation = { 0, 180, 0 },
  inside "Down" { active = false },
  BoxCollider { size = { 1, 1.3, 0.7 } },
  SoundSource { sound = "sounds/switch" },
  WallSwitch { onTurnedOn = on_flip(true), onTurnedOff = on_flip(false) },
}

local probes = {}
for _, room in ipairs { rooms.quarters, rooms.passage, rooms.hall } do
  local reach = room.side > 3 and room.side - 2.5 or 0
  for z = room.from + 1.5, room.to - 1, 3 do
    for x = -reach, reach, 4 do probes[#probes + 1] = { x, 1.2, z } end
  end
end

return node "Lighting" {
  Environment {
    ambientSky = "#565E80", ambientEquator = "#5A5A70", ambientGround = "#5E5660",
    fogColor = "#2C4458", fogStart = 12, fogEnd = 130, probePositions = probes,
  },
  SceneLighting { lightOn = { lightGo = ref "LightsOn" }, lightOff = { lightGo = ref "LightsOff" }, startLightOn = true },
  lights_on, lights_off, lamps, switch,
}
