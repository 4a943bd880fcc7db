-- Chance, from Lua's own generator, which the journey seeds.
local dice = {}

function dice.between(low, high) return low + math.random() * (high - low) end

function dice.chance(probability) return math.random() < probability end

function dice.any(list) return list[math.random(#list)] end

--- An entry of a list that is not empty, the likelier the greater its `weight_of(entry)`.
function dice.weighted(list, weight_of)
  local chosen, total = nil, 0
  for _, entry in ipairs(list) do
    local weight = weight_of(entry)
    total = total + weight
    if dice.chance(weight / total) then chosen = entry end
  end
  return chosen
end

--- Calls one function of a list of { weight, function }.
function dice.run_one(choices)
  dice.weighted(choices, function(choice) return choice[1] end)[2]()
end

return dice
