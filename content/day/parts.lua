-- The light of each part of the day, over clean land and over polluted. Nights are blue rather than
-- dark: the player works through them.

--- `ambient` is the light from above, from the horizon and from below.
local function look(sky, given)
  return {
    SkyTexture = sky, LightColor = given.sun, ColorTemperature = given.kelvin, Intensity = given.intensity,
    AmbientSkyColor = given.ambient[1], AmbientEquatorColor = given.ambient[2], AmbientGroundColor = given.ambient[3],
    ColorFog = given.fog, ColorDirtFog = given.fog, ShadowStrength = given.shadow,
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
    clean = { sun = "#A4BCFF", kelvin = 8000, intensity = 0.5, shadow = 0.85,
      ambient = { "#5A6CC4", "#5662A8", "#404872" }, fog = "#2C4078" },
    polluted = { sun = "#B4BCDC", kelvin = 7000, intensity = 0.42, shadow = 0.6,
      ambient = { "#6C7098", "#646484", "#4A4858" }, fog = "#3A3B48" },
  }),
  morning = part("Morning", { from = 5, to = 9,
    clean = { sun = "#FFF0DC", kelvin = 5400, intensity = 1.05, shadow = 0.85,
      ambient = { "#A0AEE4", "#BCA8BC", "#968878" }, fog = "#F8E0D4" },
    polluted = { sun = "#F4E4D0", kelvin = 5400, intensity = 0.75, shadow = 0.6,
      ambient = { "#A8A0AC", "#A8989C", "#80766A" }, fog = "#A08C7C" },
  }),
  day = part("Day", { from = 9, to = 18,
    clean = { sun = "#FFF2D8", kelvin = 6100, intensity = 1.15, shadow = 0.95,
      ambient = { "#9DB6E6", "#ABAEBE", "#9E947A" }, fog = "#DDF1FA" },
    polluted = { sun = "#FFF0D8", kelvin = 5800, intensity = 0.85, shadow = 0.7,
      ambient = { "#ACA8AC", "#A8A098", "#847A68" }, fog = "#A0926E" },
  }),
  dusk = part("Dusk", { from = 18, to = 21,
    clean = { sun = "#FFD4B0", kelvin = 4200, intensity = 1.25, shadow = 0.9,
      ambient = { "#8C86CC", "#B88CA0", "#806468" }, fog = "#F6B48C" },
    polluted = { sun = "#FFD8C0", kelvin = 4200, intensity = 0.85, shadow = 0.65,
      ambient = { "#8C8098", "#98807E", "#6C5A54" }, fog = "#8C644C" },
  }),
}
