local function category(name, icon, kinds)
  local builds = {}
  for index, kind in ipairs(kinds) do builds[index] = "objects/" .. kind end
  return { name = name, icon = icon, builds = builds }
end

return BuildZoneData {
  buildTypes = {
    category("Garden", "ui/glyphs/leaf", { "garden_bed", "large_garden_bed", "well" }),
    category("Workshop", "ui/glyphs/home", { "workbench", "kiln", "chest" }),
    category("Cleaning", "ui/glyphs/sparkles", { "soil_cleaner", "water_cleaner", "air_cleaner" }),
  },
}
