-- Everyone who speaks, and what they say. The lines are keys of strings/Dialogue.
local opening = require "_opening"
local people = require "_people"

local conversations = {
  -- The first visit to the lookout over the hollow. Its counter is raised before it starts. With
  -- berries in the bag, the player thinks of them first; items go by their keys, as in any language.
  { title = "HollowLookout", actor = "Player", conversant = "Player", entries = {
    { id = 0, links = { 3, 1 } },
    { id = 3, line = "LookoutBerries", condition = "variable('1 TRIGGER_1 Trigger') <= 1; IsContains('Berries') > 0",
      links = { 2 } },
    { id = 1, line = "LookoutView", condition = "variable('1 TRIGGER_1 Trigger') <= 1", links = { 2 } },
    { id = 2, line = "LookoutHope" },
  } },
}
for _, conversation in ipairs(opening.conversations) do table.insert(conversations, conversation) end
for _, conversation in ipairs(people.conversations) do table.insert(conversations, conversation) end

local actors = { { name = "Player", isPlayer = true } }
for _, actor in ipairs(people.actors) do table.insert(actors, actor) end

return DialogueDatabase {
  actors = actors,
  quests = opening.quests,
  conversations = conversations,
}
