-- Wood for the road, from the hollow: the trees of the scene that the chapters leave standing and
-- the grove's broken pallets first, then what has grown back in the clean grove and yard since.
-- How much the road wants depends on the orders that the board draws, so it asks for what it needs
-- where it needs it.
local lead = require "_story/_lead"
local play = require "_play"
local work = require "_work"

local wood = {}

local WOOD = 60
--- Trees of the scene that the chapters leave standing, and the grove's broken pallets.
local TREES = { "GroveTree5", "GroveTree7", "GroveTree1", "GroveTree2", "GroveTree3", "GroveTree4", "GroveTree6" }
local PALLETS = { "GroveRubbish2", "GroveRubbish8" }
--- What grows back in the clean grove and yard, by the kind that `usables` gives: the trees, young
--- or grown, and the branches that a dead sapling leaves; what withers of them too.
local REGROWN = { Pine = true, Birch = true, Oak = true, DeadTree = true, Branches = true }
--- Longest that the road waits in the grove for a sapling to grow, in seconds: a new one comes
--- every minute, and the slowest, an oak, is young a minute and a half later.
local REGROWTH_SECONDS = 240

--- Where one of `regrown` stands, as a key.
local function spot(thing) return ("%.1f %.1f"):format(thing.x, thing.z) end

--- What has grown back in the hollow and can be felled or picked up now, the nearest first; none
--- of the spots in `tried`.
local function regrown(tried)
  local here, found = position "Player", {}
  for _, usable in ipairs(usables()) do
    if REGROWN[usable.kind] and not tried[spot(usable)] then table.insert(found, usable) end
  end
  local function away(thing) return math.abs(thing.x - here.x) + math.abs(thing.z - here.z) end
  table.sort(found, function(a, b) return away(a) < away(b) end)
  return found
end

--- Walks up to one of `regrown`, and holds the action button until it is felled or picked up.
local function fell(thing)
  if visible "RewardMenu/Collect" then lead.collect() end
  walk_to({ thing.x, thing.y, thing.z }, 1.6)
  wait(0.5)
  if not visible "ActionButton" then return end
  press "ActionButton"
  -- A station that stands nearer, such as a cleaner beside the spot, takes the button and opens
  -- its menu instead: that is closed again, and the thing left for another.
  wait_until(function() return not work.stands(thing) or visible "ClearBuildMenu" end, 12)
  release()
  if visible "ClearBuildMenu" then tap "ClearBuildMenu/Exit" end
  wait(0.3)
end

--- Fells the scene's own trees and pallets until the bag holds `wanted` wood; and while it holds
--- less than `needed` (all that is wanted, unless less is named), what has grown back since, and
--- if that is not yet enough, the road waits in the grove for the saplings there to grow.
function wood.gather(wanted, needed)
  needed = needed or wanted
  for _, tree in ipairs(TREES) do
    if play.held(WOOD) >= wanted then return end
    if visible(tree .. "/Solid") then work.clear(tree) end
  end
  for _, pallet in ipairs(PALLETS) do
    if play.held(WOOD) >= wanted then return end
    if visible(pallet) then work.clear(pallet) end
  end
  -- A thing that is still there after a try, out of reach, is not tried again.
  local waited, felled, tried = 0, {}, {}
  while play.held(WOOD) < needed do
    local things = regrown(tried)
    if #things > 0 then
      fell(things[1])
      if work.stands(things[1]) then
        tried[spot(things[1])] = true
      else
        table.insert(felled, things[1].kind)
      end
    elseif waited < REGROWTH_SECONDS then
      if waited == 0 then walk_to("GroveTrees/Spot1", 3) end
      wait(10)
      waited = waited + 10
    else
      break
    end
  end
  if #felled > 0 or waited > 0 then
    local grown = table.concat(felled, ", ")
    log(("wood for %d from what has grown back: %s, after %d s in the grove"):format(needed, grown, waited))
  end
  lead.settle(1)
  expect(play.held(WOOD) >= needed, "the hollow has no wood left for " .. needed)
end

return wood
