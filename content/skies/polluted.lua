-- Smog leaves nothing sharp, so these are small.

local sky = require "_sky"

local function smoggy(top, low, cloud, glow)
  return sky {
    zenith = top, middle = palette.mix(top, low, 0.75), horizon = low, size = 256,
    smog = palette.shade(top, 1.1) .. "70",
    sun = { color = glow, glow = glow .. "70" },
    clouds = { color = cloud, shade = palette.shade(cloud, 0.78) },
  }
end

return assets {
  night = smoggy("#24283A", "#505668", "#444858", "#A8A890"),
  morning = smoggy("#7C7470", "#BC9C80", "#948478", "#F0D0A8"),
  day = smoggy("#8D8468", "#D0B480", "#A89C80", "#F4E0A8"),
  dusk = smoggy("#4C3C40", "#B87448", "#6C4C44", "#F09858"),
}
