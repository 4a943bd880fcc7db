-- Smog leaves nothing sharp, so these are small.

local sky = require "_sky"

local function smoggy(top, low, cloud, glow)
  return sky {
    zenith = top, middle = palette.mix(top, low, 0.75), horizon = low, size = 256,
    smog = palette.shade(top, 0.95) .. "90",
    sun = { color = glow, glow = glow .. "70" },
    clouds = { color = cloud, shade = palette.shade(cloud, 0.78) },
  }
end

return assets {
  night = smoggy("#1C1C28", "#44444E", "#383842", "#A8A890"),
  morning = smoggy("#7C7470", "#BC9C80", "#948478", "#F0D0A8"),
  day = smoggy("#8D8468", "#C4A672", "#988A6C", "#F4E0A8"),
  dusk = smoggy("#4C3C40", "#B87448", "#6C4C44", "#F09858"),
}
