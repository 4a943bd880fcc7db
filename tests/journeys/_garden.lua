-- Small steps at a garden bed. The crops are numbered as its menu lists them: 1 is the carrot.
local lesson = require "_lesson"
local work = require "_work"

local garden = {}

local REACH_SECONDS = 1.6

--- Each go gives four.
function garden.draw_water(goes)
  walk_to "Pump"
  wait(0.5)
  for _ = 1, goes do
    tap "ActionButton"
    wait(REACH_SECONDS)
  end
end

--- Opens a bed's menu, and answers the lesson on it if there is one.
function garden.open(bed)
  work.use(bed)
  wait_until "GardenBedMenu/Water"
  wait(0.2)
  lesson.follow(0.5)
end

function garden.close()
  tap "GardenBedMenu/Exit"
  wait(0.5)
end

--- What the open bed holds.
function garden.water() return tonumber(text("GardenBedMenu/Water/Held/CountText"):match "%d+") end

function garden.pour(count)
  for _ = 1, count do tap "GardenBedMenu/Water/Plus" end
end

--- Puts in the first fertilizer of the bag.
function garden.fertilize()
  tap "GardenBedMenu/Fertilizer/Cell1"
  wait(0.2)
  tap "ItemPicker/Cell1"
  wait(0.2)
  tap "HowMany/Add"
  wait(0.2)
end

--- Takes the first fertilizer out of the bed, back into the bag.
function garden.take_out_fertilizer()
  tap "GardenBedMenu/Fertilizer/Cell1"
  wait_until "ItemPicker/ClosePicker"
  tap "ItemPicker/ClosePicker"
  wait(0.3)
end

--- Chooses a crop and how many to plant. A quest that asks for the crop has chosen it already, with
--- as many as there are seeds.
function garden.choose(crop, count)
  if not visible("GardenBedMenu/Crop" .. crop) then
    expect(visible "GardenBedMenu/Grow", "the bed offers no crop")
    return
  end
  tap("GardenBedMenu/Crop" .. crop)
  wait(0.1)
  for _ = 2, count do tap "GardenBedMenu/More" end
end

--- Whether a button of the bed's menu, such as "Fewer", takes a tap: one that is not usable lets
--- it through.
function garden.usable(button)
  for _, widget in ipairs(widgets(button)) do
    if widget.path:find("/GardenBedMenu/", 1, true) then return true end
  end
  return false
end

--- Plants what is chosen, which closes the menu.
function garden.plant()
  tap "GardenBedMenu/Grow"
  wait(0.5)
end

--- Waits by `bed` until a `plant` on it (a node's name, such as "Carrot") is ripe, with a picture
--- then if `picture` is given, and picks as long as the action button offers one, at most `most`
--- (4) times.
function garden.pick_ripe(bed, plant, seconds, most, picture)
  walk_to(bed)
  wait_until(plant .. "/Ripe", seconds)
  if picture then screenshot(picture) end
  for _ = 1, most or 4 do
    wait(0.5)
    if not visible "ActionButton" or not visible(plant .. "/Ripe") then break end
    tap "ActionButton"
    wait(REACH_SECONDS)
  end
end

--- Picks so many ripe plants within reach.
function garden.harvest(count)
  for _ = 1, count do
    wait(0.5)
    tap "ActionButton"
    wait(REACH_SECONDS)
  end
  wait(1)
end

return garden
