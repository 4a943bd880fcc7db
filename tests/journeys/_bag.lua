-- Working the inventory screen. Cells are paths below it: "Bag/Cell3", "Gear5".
local bag = {}

function bag.open()
  tap "InventoryButton"
  wait_until "InventoryMenu/Bag/Cell1"
end

function bag.close() tap "InventoryMenu/Exit" end

--- The count that a cell shows.
function bag.count(cell) return tonumber(text("InventoryMenu/" .. cell .. "/CountText")) end

function bag.select(cell)
  tap("InventoryMenu/" .. cell)
  wait_until "ItemPopup/ItemName"
end

--- By a tap on the backdrop.
function bag.deselect() tap { 10, 10 } end

--- Presses a button of the cell's popup: Use, Split, Equip, TakeOff or Delete.
function bag.act(cell, action)
  bag.select(cell)
  tap("ItemPopup/" .. action)
end

function bag.move(from, to) drag("InventoryMenu/" .. from, "InventoryMenu/" .. to, 0.2) end

local function first_cell(fits)
  for index = 1, math.huge do
    local cell = "Bag/Cell" .. index
    if not visible("InventoryMenu/" .. cell) then return nil end
    if fits(cell) then return cell end
  end
end

local function is_busy(cell) return visible("InventoryMenu/" .. cell .. "/Busy") end

function bag.first_free() return first_cell(function(cell) return not is_busy(cell) end) end

--- The free cells of the open bag.
local function free_cells()
  local count = 0
  for index = 1, math.huge do
    local cell = "Bag/Cell" .. index
    if not visible("InventoryMenu/" .. cell) then return count end
    if not is_busy(cell) then count = count + 1 end
  end
end

bag.free_cells = free_cells

--- Opens the bag and buys room in it, for crystals, until so many of its cells are free or it can
--- grow no more; then closes it.
function bag.make_room(wanted)
  bag.open()
  for _ = 1, 4 do
    if free_cells() >= wanted or not visible "InventoryMenu/BuyCells" then break end
    tap "InventoryMenu/BuyCells"
    wait(1)
  end
  bag.close()
end

--- The first cell of the bag that holds the item of that shown name, if any does.
function bag.find(name)
  return first_cell(function(cell)
    if not is_busy(cell) then return false end
    bag.select(cell)
    local found = text "ItemPopup/ItemName" == name
    bag.deselect()
    return found
  end)
end

return bag
