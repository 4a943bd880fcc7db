-- What is looted once. Each find has its own `startItems`, where it is placed.

local function find(id, name)
  return ObjectData { id = id, nameBuild = name, icon = "icons/objects/chest", actionIcon = "icons/actions/pick_up",
    showMiniInventory = true }
end

return assets { locker = find(200, "Locker"), treasure = find(201, "Treasure") }
