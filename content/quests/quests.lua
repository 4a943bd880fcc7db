-- Every authored quest, and how the quest log shows each group. A quest of the dialogue database
-- names its entry here by its field "Data ID".
local function group(name, icon, show)
  return { name = name, group = name, icon = "ui/glyphs/" .. icon, show = show }
end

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
for _, name in ipairs(from("quests/chapters", { "bench", "tell", "see", "lift", "home", "call", "neighbours", "plots", "hello_pip", "parcel",
  "planks", "works_call", "works_yard", "works_pipes", "works_sort", "works_virus", "works_locked",
  "works_guards", "works_fuse", "works_room_two", "works_control", "works_computer", "works_goods", "works_overflow",
  "works_clear" })) do
  table.insert(quests, name)
end
for _, name in ipairs(from("quests/errands_town", { "seeds", "carrots", "herbs", "letter", "shelf", "upriver", "square", "sorting", "kite" })) do table.insert(quests, name) end
for _, name in ipairs(from("quests/errands_upriver", { "cart_track", "grain", "planks_upriver", "seed_stock", "mill_filter", "kiln", "bricks" })) do table.insert(quests, name) end
for _, name in ipairs(from("quests/errands_town_more", { "bed", "tomatoes", "tomato_seeds", "parcel", "post_works", "lookout", "word" })) do table.insert(quests, name) end
for _, name in ipairs(from("quests/errands_upriver_more", { "tomatoes", "supper", "tomato_seeds", "works_tomatoes", "ember_stone", "answer" })) do table.insert(quests, name) end
for _, name in ipairs(from("quests/errands_upriver_third", { "river_pipes", "copper", "furnace_pipes", "sails", "sails_turn", "bread" })) do table.insert(quests, name) end
for _, name in ipairs(from("quests/errands_town_third", { "pumpkins", "soup", "jar", "mend", "lantern", "riddle" })) do table.insert(quests, name) end
for _, name in ipairs(from("quests/errands_grove", { "cleaner", "charcoal", "wall", "whole", "beacon", "rubbish", "biofuel" })) do table.insert(quests, name) end
for _, name in ipairs(from("quests/errands_post", { "board", "well", "bucket", "water", "letter", "reply", "works" })) do table.insert(quests, name) end
for _, name in ipairs(from("quests/errands_factory", { "slabs", "lamp", "light", "skip", "skip_holds", "station", "tank",
  "tank_holds" })) do table.insert(quests, name) end
for _, name in ipairs(from("quests/errands_herbs", { "tea", "pump", "patch", "news", "wheat", "lesson_tea", "word" })) do table.insert(quests, name) end
for _, name in ipairs(from("quests/errands_fair", { "stalls", "stone", "tea", "friend", "hearth", "prizes", "opens" })) do table.insert(quests, name) end
for _, name in ipairs(from("quests/errands_works", { "parts", "round", "lesson", "mapped", "carrots", "road", "lamp" })) do table.insert(quests, name) end

return QuestsData {
  questSettings = {
    group("Global", "search", true),
    group("Main", "star", true),
    group("Side", "leaf", true),
    group("OrderNPC", "person", true),
    group("Hidden", "lock", false),
  },
  questDatas = quests,
}
