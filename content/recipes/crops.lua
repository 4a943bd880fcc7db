-- `stage` is the seconds for each of the three stages before a plant is ripe, and `drinks` the
-- seconds that one unit of water lasts it.
local function crop(name, plan)
  return RecipeData {
    id = plan.id,
    isSeed = true,
    energy = 1,
    resurces = goods.inputs { [name .. "_seeds"] = 1 },
    result = goods.result { [name] = 1 },
    prefab = "templates/objects/garden/crops/" .. name,
    time = 3 * plan.stage,
    timesGrow = { plan.stage, plan.stage, plan.stage },
    waterConsumptionInSecond = plan.drinks,
    fertilizerConsumptionInSecond = 3 * plan.stage,
    harvest = plan.harvest,
    productivity = plan.productivity,
  }
end

return assets {
  carrot = crop("carrot", { id = 1, stage = 20, drinks = 30, harvest = goods.between(3, 4) }),
  wheat = crop("wheat", { id = 2, stage = 40, drinks = 60, harvest = goods.between(5, 7) }),
  tomato = crop("tomato", { id = 3, stage = 60, drinks = 45, harvest = goods.between(3, 4),
    productivity = goods.between(3, 3) }),
  pumpkin = crop("pumpkin", { id = 4, stage = 120, drinks = 60, harvest = goods.between(2, 3) }),
}
