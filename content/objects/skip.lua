-- It never runs out, so there is always scrap and plastic to be had, and a way to clean its zone.
local gathered = require "objects/_gathered"

return gathered.by_hand("skip", {
  id = 140,
  nameBuild = "Skip",
  icon = "icons/scrap",

  energyPickUpResurces = 8,
  resurces = goods.list { scrap = 1, plastic = 1 },
  pollutionGround = -1.5, pollutionWater = -1.5, pollutionAir = -1.5,
})
