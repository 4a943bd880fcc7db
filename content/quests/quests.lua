-- Every authored quest, and how the quest log shows each group. A quest of the dialogue database
-- names its entry here by its field "Data ID".
local function group(name, icon, show)
  return { name = name, group = name, icon = "ui/glyphs/" .. icon, show = show }
end

return QuestsData {
  questSettings = {
    group("Global", "search", true),
    group("Main", "star", true),
    group("Side", "leaf", true),
    group("OrderNPC", "person", true),
    group("Hidden", "lock", false),
  },
  questDatas = {},
}
