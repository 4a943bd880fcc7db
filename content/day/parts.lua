-- The light of each part of the day, over clean land and over polluted. Nights are blue rather than
-- dark: the player works through them.

local SMOG = "#A89A6C"

--- `ambient` is the light from above, from the horizon and from below.
local function look(sky, given)
  return {
    SkyTexture = sky, LightColor = given.sun, ColorTemperature = given.kelvin, Intensity = given.intensity,
    AmbientSkyColor = given.ambient[1], AmbientEquatorColor = given.ambient[2], AmbientGroundColor = given.ambient[3],
    ColorFog = given.fog, ColorDirtFog = palette.mix(given.fog, SMOG, 0.6), ShadowStrength = given.shadow,
  }
end

local function part(key, given)
  local sky = "skies/" .. key:lower()
  return DayPartData {
    key = key, timeStart = given.from, timeEnd = given.to,
    clear = look(sky, given.clean), dirt = look("skies/polluted/" .. key:lower(), given.polluted),
  }
end

return assets {
  night = part("Night", { from = 21, to = 5,
    clean = { sun = "#A4BCFF", kelvin = 8000, intensity = 0.58, shadow = 0.85,
      ambient = { "#5C6ECC", "#6470B8", "#4C5480" }, fog = "#2C4078" },
    polluted = { sun = "#B0C0EC", kelvin = 7500, intensity = 0.72, shadow = 0.75,
      ambient = { "#7480B0", "#707498", "#545468" }, fog = "#444A5C" },
  }),
  morning = part("Morning", { from = 5, to = 9,
    clean = { sun = "#FFF0DC", kelvin = 5400, intensity = 0.9, shadow = 0.85,
      ambient = { "#A0AEE4", "#BCA8BC", "#968878" }, fog = "#F8E0D4" },
    polluted = { sun = "#FFF4E8", kelvin = 6000, intensity = 1, shadow = 0.6,
      ambient = { "#A8ACC0", "#B0A8B0", "#8C8478" }, fog = "#B4A490" },
  }),
  day = part("Day", { from = 9, to = 18,
    clean = { sun = "#FFF2D8", kelvin = 6100, intensity = 1, shadow = 0.95,
      ambient = { "#9DB6E6", "#ABAEBE", "#9E947A" }, fog = "#DDF1FA" },
    polluted = { sun = "#FFF8E8", kelvin = 6300, intensity = 1.1, shadow = 0.8,
      ambient = { "#A8B0C0", "#B0B0B0", "#908874" }, fog = "#B4A67E" },
  }),
  dusk = part("Dusk", { from = 18, to = 21,
    clean = { sun = "#FFD8B0", kelvin = 4500, intensity = 1, shadow = 0.9,
      ambient = { "#8C86CC", "#B88CA0", "#806468" }, fog = "#F6B48C" },
    polluted = { sun = "#FFE4CC", kelvin = 4800, intensity = 1, shadow = 0.65,
      ambient = { "#8C8CB0", "#A08C94", "#786860" }, fog = "#A47C5C" },
  }),
}
