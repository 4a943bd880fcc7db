-- Crafting and trading. Stations go by their node names, and recipes by their names in content.
local work = require "_work"

local craft = {}

--- Each menu's cards, from the top.
local CARDS = {
  CraftMenu = {
    plank = 1, filter = 2, compost = 3, carrot_seeds = 4, axe = 5, pickaxe = 6, wheat_seeds = 7, tomato_seeds = 8,
    paving_slab = 9, street_lamp = 10,
    charcoal = 1, brick = 2, tea = 3, bread = 4, ingot = 5, soup = 6, biofuel = 7,
  },
  TraderMenu = { buys_carrot = 1, buys_wood = 6, buys_scrap = 7, buys_bread = 8, sells_carrot_seeds = 13,
    sells_wheat_seeds = 14, sells_tomato_seeds = 15, sells_pumpkin_seeds = 16, sells_grow_mix = 17, sells_hoverboard = 21 },
}

local function shown_menu() return visible "TraderMenu" and "TraderMenu" or "CraftMenu" end

--- Lets go by what the goods just taken bring: a quest that they finish says so, and hands in its
--- reward.
local function take_what_came()
  for _ = 1, 20 do
    if visible "DialogueMenu/Next" then
      tap "DialogueMenu/Next"
    elseif visible "RewardMenu/Collect" then
      tap "RewardMenu/Collect"
    else
      return
    end
    wait(0.3)
  end
end

--- Walks up to a station or a trader, and waits for its menu and the camera. A station with goods
--- still on it hands them over at the first tap, and opens at the next.
function craft.open(station)
  for _ = 1, 4 do
    work.use(station)
    for _ = 1, 12 do
      if visible(shown_menu()) then break end
      wait(0.25)
    end
    if visible(shown_menu()) then break end
    if visible "MiningMenu/Exit" then
      -- A well or a mine stands nearer on this side, and opened instead: the station is come at
      -- from its other side.
      tap "MiningMenu/Exit"
      wait(0.5)
      local me, at = position "Player", position(station)
      local dx, dz = at.x - me.x, at.z - me.z
      local length = math.max(0.1, math.sqrt(dx * dx + dz * dz))
      pcall(walk_to, { at.x + dx / length * 1.8, 0, at.z + dz / length * 1.8 }, 0.5)
    end
    wait(1)
    take_what_came()
  end
  expect(visible(shown_menu()), station .. " opens no menu")
  wait(1)
end

function craft.close() tap(shown_menu() .. "/Exit") end

--- Goes to a station and takes what it has made, if it has finished; its menu, if that opens
--- instead, is closed again.
function craft.take_from(station)
  walk_to(station, 1.6)
  if visible "ActionButton" then tap "ActionButton" end
  wait(1.5)
  if visible "CraftMenu/Take" then tap "CraftMenu/Take" end
  if visible "CraftMenu/Exit" then craft.close() end
end

--- Whether the menu's button takes a tap: one that is not available lets it through.
local function available(menu, button)
  for _, widget in ipairs(widgets(button)) do
    if widget.path:find("/" .. menu .. "/", 1, true) then return true end
  end
  return false
end

--- Scrolls to a recipe, selects it and orders so many, 1 by default. Gives the path of its card.
function craft.choose(recipe, count)
  local menu = shown_menu()
  local list, card = menu .. "/Recipes", menu .. "/Card" .. CARDS[menu][recipe]
  for _ = 1, 40 do
    local below = position(list).y - position(card).y
    if math.abs(below) < 190 then break end
    wheel(list, below > 0 and -1 or 1)
    wait(0.1)
  end
  tap(card)
  -- The menu may have counted the card up already, to what the followed quest lacks.
  while available(menu, "Minus") do tap(menu .. "/Order/Minus") end
  for _ = 2, count or 1 do tap(menu .. "/Order/Plus") end
  return card
end

--- Holds the action button at the station until one batch is made and taken.
function craft.hammer(meanwhile)
  wait(0.5)
  press "ActionButton"
  wait(0.9)
  if meanwhile then meanwhile() end
  wait(1.6)
  release()
  wait(1.5)
end

--- Orders so many at the workbench, and makes them.
function craft.by_hand(recipe, count)
  craft.open "Workbench"
  craft.choose(recipe, count)
  tap "CraftMenu/Create"
  for _ = 1, count do craft.hammer() end
end

--- Makes so many at the workbench, as `by_hand` does, and takes whatever is still left on it, with
--- any reward that comes up on the way. The menu is closed after, unless it is to stay open.
function craft.make(recipe, count, stay_open)
  craft.by_hand(recipe, count)
  for _ = 1, 8 do
    wait(0.5)
    take_what_came()
    if visible "CraftMenu/Exit" then break end
    if visible "ActionButton" then tap "ActionButton" end
    wait(1.2)
    if visible "CraftMenu/Exit" then break end
  end
  if not stay_open and visible "CraftMenu/Exit" then craft.close() end
end

--- In the trader's menu.
function craft.trade(offer, count)
  craft.choose(offer, count)
  tap "TraderMenu/Buy"
  wait(0.2)
end

return craft
