-- Everyone who speaks, and what they say. The lines are keys of strings/Dialogue.
local chapters = require "_chapters"
local errands_town = require "_errands_town"
local errands_upriver = require "_errands_upriver"
local errands_town_more = require "_errands_town_more"
local errands_upriver_more = require "_errands_upriver_more"
local errands_upriver_third = require "_errands_upriver_third"
local errands_town_third = require "_errands_town_third"
local errands_post = require "_errands_post"
local errands_grove = require "_errands_grove"
local errands_factory = require "_errands_factory"
local errands_herbs = require "_errands_herbs"
local errands_fair = require "_errands_fair"
local errands_works = require "_errands_works"
local opening = require "_opening"
local people = require "_people"
local pixel = require "_pixel"
-- The robots of the Works.
local robots = require "_robots"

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
  -- The barrier on the road out of Millbrook, upriver: the first two visits, while it stands.
  { title = "RoadToTheWorks", actor = "Player", conversant = "Player", entries = {
    { id = 0, links = { 1 } },
    { id = 1, line = "RoadClosed", condition = "variable('2 TRIGGER_4 Trigger') <= 2; quest_state('Ilya. A call from upriver') == 'Unassigned'",
      links = { 2 } },
    { id = 2, line = "RoadAskAround" },
  } },
}
local quests = {}
for _, part in ipairs { opening, chapters, pixel, robots, errands_town, errands_upriver, errands_town_more, errands_upriver_more,
  errands_upriver_third, errands_town_third, errands_grove, errands_post, errands_factory, errands_herbs, errands_fair, errands_works } do
  for _, conversation in ipairs(part.conversations) do table.insert(conversations, conversation) end
  for _, quest in ipairs(part.quests or {}) do table.insert(quests, quest) end
end
errands_town.join(conversations)

--- A part's `talks` add lines to a conversation of another: their entries, and groups of ids that
--- it may open with, each put in among its first links right after the link that `after` names, or
--- before them all for `after` 0.
for _, part in ipairs { errands_upriver, errands_town_more, errands_upriver_more, errands_upriver_third,
  errands_town_third, errands_grove, errands_post, errands_factory, errands_herbs, errands_fair, errands_works } do
  for title, added in pairs(part.talks or {}) do
    local found
    for _, conversation in ipairs(conversations) do
      if conversation.title == title then found = conversation end
    end
    assert(found, "no conversation " .. title .. " to add lines to")
    local links = found.entries[1].links
    for _, group in ipairs(added.opening) do
      local at = group.after == 0 and 1 or nil
      for index, link in ipairs(links) do
        if link == group.after then at = index + 1 end
      end
      assert(at, title .. " opens with no link " .. group.after)
      for offset, link in ipairs(group.ids) do table.insert(links, at + offset - 1, link) end
    end
    for _, entry in ipairs(added.entries) do table.insert(found.entries, entry) end
  end
end

local actors = { { name = "Player", isPlayer = true } }
for _, part in ipairs { people, pixel, robots } do
  for _, actor in ipairs(part.actors) do table.insert(actors, actor) end
end

return DialogueDatabase {
  actors = actors,
  quests = quests,
  conversations = conversations,
  variables = pixel.variables,
}
