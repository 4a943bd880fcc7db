-- The menu host of a location, which the player manager creates with the player. It carries every
-- screens/<Menu>.lua that has the component <Menu> on its root, and opens the HUD by itself.
local function is_menu(name)
  for _, component in ipairs(read(name).components or {}) do
    if "screens/" .. component["$type"] == name then return true end
  end
end

local menus = {}
for _, name in ipairs(names_in "screens") do
  if is_menu(name) then menus[#menus + 1] = name end
end

-- The root is put at the world's origin, which would drag a canvas off the screen.
return node "GameplayScreen" { ui.screen "MenuHost" { order = 10, UIManager { menus = menus } } }
