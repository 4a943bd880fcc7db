-- The skies of the day cycle share their clouds and the place of their sun, so that they blend.

local function sky(given)
  local sun, clouds = given.sun or {}, given.clouds
  sun.heading, sun.height = day.SUN.heading, day.SUN.height
  clouds.count, clouds.size = 52, 0.66
  given.sun, given.size = sun, given.size or 384
  return Sky(given)
end

return sky
