-- What the quest files share: items by name and count, people by name, and a quest filed in its
-- group and subgroup, where it sorts by its id.
local kit = {}

--- Items of content/items by name, with how many of each.
function kit.need(list)
  local needs = {}
  for name, count in pairs(list) do table.insert(needs, { item = "items/" .. name, count = count }) end
  return needs
end

--- A person of content/characters by name.
function kit.person(name) return "characters/" .. name end

--- A quest of the story ("Main") or an errand beside it ("Side"), in its subgroup.
function kit.quest(group, subgroup, fields)
  fields.group, fields.subgroup, fields.priority = group, subgroup, fields.id
  return QuestData(fields)
end

return kit
