-- The menu host of a location; put it first in the scene. It carries every screens/<Menu>.lua that has
-- the component <Menu> on its root, and opens the HUD by itself.
local function is_menu(name)
  for _, component in ipairs(read(name).components or {}) do
    if "screens/" .. component["$type"] == name then return true end
  end
end

local menus = {}
for _, name in ipairs(names_in "screens") do
  if is_menu(name) then menus[#menus + 1] = name end
end

return ui.screen "MenuHost" { order = 10, UIManager { menus = menus } }
