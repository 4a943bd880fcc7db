local machine_screen = require "screens/parts/_factory_machine"

return machine_screen("FactoryProductionMenu", FactoryProductionMenu, {
  rows = 4, caption = "FactoryGoods", take = "CollectGoods",
})
