-- What the three lockers hold. The lockers themselves are furniture, and stay when it is taken.

local places = require "_places"

local function locker(number, contents, items)
  local name = "Locker" .. number
  return node(name)(places[name]) {
    Chest { data = "objects/finds/locker", objectKey = "LOOT_BOX", globalID = "LOOT_BOX_" .. number, uiBarOffset = 1.2,
      startItems = goods.list(items).resurces, onDeath = { call("Contents", "SetActive", false) } },
    BuildCollider { size = { 1.2, 2, 1.6 }, isAddToGrid = false },
    model("models/storage/locker_" .. contents) { name = "Contents" },
  }
end

return {
  locker(1, "tools", { axe = 1, pickaxe = 1 }),
  locker(2, "food", { ration = 5, carrot_seeds = 4 }),
  locker(3, "keepsakes", { crystal = 5, overalls = 1 }),
}
