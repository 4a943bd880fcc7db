-- What the conversations of quests share: a quest as the log starts out, and the bits of script
-- with which their entries ask after a quest's state and hand it in.
local scripts = {}

--- A quest as the log starts out: its data by id, and its title and description, keys of "Quests";
--- `fields` adds others.
function scripts.quest(name, id, title, fields)
  fields = fields or {}
  fields["Data ID"], fields["Display Name"], fields.Description = id, title, title .. "Description"
  return { name = name, state = "Unassigned", fields = fields }
end

--- `text` with the quest's name in place of its `%s`.
function scripts.about(text, name) return (text:gsub("%%s", name)) end

local about = scripts.about

--- While the quest waits to be handed in.
function scripts.waiting(name) return about("quest_state('%s') == 'ReturnToNPC'", name) end
function scripts.active(name) return about("quest_state('%s') == 'Active'", name) end
function scripts.done(name) return about("quest_state('%s') == 'Success'", name) end
function scripts.unassigned(name) return about("quest_state('%s') == 'Unassigned'", name) end

--- A person pays the reward of the followed quest as its talk begins; any other is paid here.
function scripts.paid(name, id)
  return about("if quest_field('%s', 'Track') ~= true then Reward(", name) .. id .. ") end "
end

--- Starts the quest, if it has not started yet.
function scripts.start(name)
  return about("if quest_state('%s') == 'Unassigned' then set_quest_state('%s', 'Active') end", name)
end

--- Hands a quest in and starts the next ones; what has started already stays as it is.
function scripts.close(name, ...)
  local lines = { about("set_quest_state('%s', 'Success')", name) }
  for _, next_quest in ipairs { ... } do table.insert(lines, scripts.start(next_quest)) end
  return table.concat(lines, " ")
end

--- While none of Ilya's chapter quests waits for him: those come first.
local ilyas_chapter = {}
for _, name in ipairs { "Ilya. Locked doors", "Ilya. Goods and waste", "Ilya. An overflow", "Ilya. The river runs clear" } do
  table.insert(ilyas_chapter, about("quest_state('%s') ~= 'ReturnToNPC'", name))
end
scripts.ilyas_chapter_handed_in = table.concat(ilyas_chapter, "; ")

return scripts
