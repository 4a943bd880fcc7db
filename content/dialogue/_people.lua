-- The people of Millbrook and the hollow: their actors, by their key names, with their portraits.
-- What they say is in _chapters.lua.
local people = {}

local names = { "Mila", "Oskar", "Vera", "Ilya", "Pip" }

people.actors = {}
for _, name in ipairs(names) do
  table.insert(people.actors, { name = name, portrait = "icons/people/" .. name:lower() })
end

return people
