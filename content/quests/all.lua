-- Every authored quest, and how the quest log shows each group. Hidden quests have no filter of
-- their own.
--- The assets of a file of quests, by their names there, in the order given.
local function from(file, names)
  local list = {}
  for _, name in ipairs(names) do table.insert(list, file .. "/" .. name) end
  return list
end

local quests = from("quests/opening", { "tools", "past", "yard", "tree", "harvest", "market", "cleaner", "pond" })
for _, name in ipairs(from("quests/side", { "berries", "lookout", "grove", "store", "chest", "well", "soil", "old_site",
  "clean_air" })) do
  table.insert(quests, name)
end

return QuestsData {
  questSettings = {
    { name = "Global", group = "Global", icon = "ui/glyphs/sparkles", show = true },
    { name = "Main", group = "Main", icon = "ui/glyphs/star", show = true },
    { name = "Side", group = "Side", icon = "ui/glyphs/leaf", show = true },
    { name = "OrderNPC", group = "OrderNPC", icon = "ui/glyphs/person", show = true },
    { name = "Hidden", group = "Hidden", icon = "ui/glyphs/question", show = false },
  },
  questDatas = quests,
}
