-- The day cycle of an outdoor location, as one node "DayCycle" with the sun, the sky, the haze and
-- a node "PostEffects". The looks of its parts, Night, Morning, Day and Dusk, are in day/parts.lua.
--
--   day.cycle {
--     Dusk = { always = { "Lamps" } },
--     Night = { always = { "Lamps" }, clean = { "Fireflies" }, polluted = { "Wisps" } },
--   }
--
-- A part may name nodes that show only while it lasts. `dirtFog` names an emitter whose colour
-- follows the hour, and `fogStart` and `fogEnd` move the haze.

local day = {}

day.PARTS = { "Night", "Morning", "Day", "Dusk" }

--- Where the light comes from at every hour, in degrees.
day.SUN = { heading = 140, height = 46 }

local function refs(...)
  local list = {}
  for _, names in ipairs { ... } do
    for _, name in ipairs(names) do list[#list + 1] = ref(name) end
  end
  return list
end

local function part_node(key, shown)
  local always = shown.always or {}
  -- A `DayPartObject` shows its list `clear` when the land is polluted, and `dirt` when it is not.
  return node(key .. "Objects") {
    DayPartObject { key = key, clear = refs(always, shown.polluted or {}), dirt = refs(always, shown.clean or {}) },
  }
end

function day.cycle(given)
  local nodes, names = {}, {}
  for _, key in ipairs(day.PARTS) do
    if given[key] then
      nodes[#nodes + 1] = part_node(key, given[key])
      names[#names + 1] = key .. "Objects"
    end
  end
  return node "DayCycle" {
    Environment { sky = "materials/sky", fogStart = given.fogStart or 20, fogEnd = given.fogEnd or 260 },
    DaySystem {
      skyMaterial = "materials/sky", dayData = "day/cycle", light = ref "Sun",
      dirtFog = given.dirtFog and ref(given.dirtFog), dayPartObjects = refs(names),
      timeDelay = 0.9, -- So that the hour shows before the loading screen lifts.
    },
    node "Sun" { rotation = { day.SUN.height, day.SUN.heading + 180, 0 }, Light {} },
    node "PostEffects" { PostEffect { material = "materials/grade" }, PostEffectSetting {} },
    nodes,
  }
end

return day
