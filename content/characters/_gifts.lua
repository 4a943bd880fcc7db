-- What each element's people like to be given. A character likes its own element best, the one
-- beside it a little, and nobody wants rubbish.
local gifts = {}

gifts.Earth = { "items/carrot", "items/pumpkin", "items/wheat", "items/berries", "items/grow_mix" }
gifts.Water = { "items/tea", "items/soup", "items/tomato", "items/water" }
gifts.Air = { "items/plank", "items/wood", "items/filter", "items/bread" }
gifts.Fire = { "items/ingot", "items/brick", "items/charcoal", "items/ration" }
gifts.unwanted = { "items/scrap", "items/plastic", "items/compost" }

local LIKED, FAVOURED, UNWANTED = 10, 4, -3

--- The categories of a character of `element` who also favours `second`.
function gifts.of(element, second)
  return {
    { relationScore = LIKED, items = gifts[element] },
    { relationScore = FAVOURED, items = gifts[second] },
    { relationScore = UNWANTED, items = gifts.unwanted },
  }
end

return gifts
