local gathered = require "objects/_gathered"

return gathered.by_hand("berry_bush", {
  id = 115,
  nameBuild = "BerryBush",
  icon = "icons/berries",

  energyPickUpResurces = 0, -- So that there is always a way to get some back.
  isGrowObject = true,
  growResurces = { goods.list {}, goods.list {}, goods.list { berries = goods.between(3, 5) } },
})
