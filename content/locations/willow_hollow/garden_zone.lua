-- The corner of the yard where the player digs little plots, from the garden menu. The farm's level
-- is the order board's.
return BuildZoneData {
  buildTypes = {
    { name = "Garden", icon = "ui/glyphs/leaf", builds = { "objects/well" } },
  },
  isGarden = true,
  garden = "objects/garden_plot",
  upgradeGardens = {
    { Level = 0, MaxCountGarden = 2 },
    { Level = 1, MaxCountGarden = 4 },
  },
}
