-- The people of Millbrook and the hollow: their actors, by their key names, and the first words of
-- each. Mila greets the player at the square; Pip points the way while he has something to tell.
local people = {}

local names = { "Mila", "Oskar", "Vera", "Ilya", "Pip" }

people.actors = {}
for _, name in ipairs(names) do
  table.insert(people.actors, { name = name, portrait = "icons/people/" .. name:lower() })
end

people.conversations = {
  { title = "MilaQuests", actor = "Player", conversant = "Mila", entries = {
    { id = 0, links = { 1 } },
    { id = 1, speaker = "Mila", line = "MilaHello", links = { 2 } },
    { id = 2, speaker = "Player", line = "MilaHelloReply" },
  } },
  -- Pip is there for the player only while he has not told his hint yet.
  { title = "PipQuests", actor = "Player", conversant = "Pip", entries = {
    { id = 0, links = { 1 } },
    { id = 1, speaker = "Pip", line = "PipHint", condition = "variable('PipHintTold') < 1", script = "set_variable('PipHintTold', 1)",
      links = { 2 } },
    { id = 2, speaker = "Player", line = "PipHintReply" },
  } },
}

return people
