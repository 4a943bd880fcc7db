-- The townspeople, each on their spot. All of the town is level at y = 0.
local places = require "_places"

local function person(name)
  local spot = places[name]
  return use("templates/people/" .. name) { position = { spot.at[1], 0, spot.at[2] }, rotation = { 0, spot.turn, 0 } }
end

return { person "mila", person "vera", person "ilya", person "pip" }
