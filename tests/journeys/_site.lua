-- Small steps at construction sites and cleaners. Things go by their node names.
local work = require "_work"

local site = {}

--- Uses a thing, and waits for its menu and for the camera.
function site.open(name, menu)
  work.use(name)
  wait_until(menu)
  wait(1)
end

--- Hands over what the site of a building needs.
function site.supply(building)
  site.open(building .. "Site", "FoundationMenu")
  tap "FoundationMenu/Build"
  wait(0.5)
end

--- Hammers until the building stands. `meanwhile` runs with the button down.
function site.raise(building, meanwhile)
  press "ActionButton"
  if meanwhile then meanwhile() end
  wait_until(function() return not visible(building .. "Site") end, 10)
  release()
  wait(0.3)
end

--- In a cleaner's open menu: fills a cell with all it takes of the bag's first fuel.
function site.load_fuel(cell)
  tap("ClearBuildMenu/Fuel" .. cell)
  wait(0.1)
  tap "FuelPicker/Cell1"
  wait(0.1)
  tap "FuelPicker/HowMany/Add"
  wait(0.1)
end

return site
