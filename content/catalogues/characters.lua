-- Everyone the player meets, and the levels of a friendship: eight steps of ten, up to 80.
local levels = { "Stranger", "Acquaintance", "Neighbour", "Wellwisher", "Pal", "Friend", "GoodFriend", "CloseFriend",
  "BestFriend" }

local progress = {}
for index, name in ipairs(levels) do progress[index] = { name = "Relation" .. name, minRelationScore = (index - 1) * 10 } end

return AllNPCData {
  npc = { "characters/mila", "characters/oskar", "characters/vera", "characters/ilya", "characters/pip" },
  iconTargetUI = "ui/glyphs/person",
  progressRelations = progress,
}
