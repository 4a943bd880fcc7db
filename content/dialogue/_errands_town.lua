-- The errands of Mila, Vera and Pip (quests/errands_town.lua): their entries in the quest log, and
-- what each person says to hand them out and in. These join the people's "Quests" conversations of
-- _chapters.lua, each at the place where the story's own lines leave room: Mila's after her first
-- harvest, Pip's after his hello, and Vera's after all of hers, so that no errand stands in the way
-- of a chapter. Lines are keys of strings/Dialogue.

local scripts = require "_quest_scripts"
local quest, about, waiting, active, done, unassigned, paid, close = scripts.quest, scripts.about, scripts.waiting, scripts.active, scripts.done, scripts.unassigned, scripts.paid, scripts.close

local errands = { conversations = {} }

local SEEDS, CARROTS, HERBS = "Mila. Seeds to share", "Mila. Carrots for the soup", "Mila. Herbs for Vera"
local LETTER, SHELF, UPRIVER = "Vera. A letter for Pip", "Vera. A sorting shelf", "Vera. Post upriver"
local SQUARE, SORTING, KITE = "Pip. A tidy square", "Pip. The sorting game", "Pip. A kite"
local HELLO_PIP, POND = "Mila. Say hello to Pip", "Opening. The pond"

errands.quests = {
  quest(SEEDS, 100, "SeedsToShare"),
  quest(CARROTS, 101, "CarrotsForTheSoup"),
  quest(HERBS, 102, "HerbsForVera"),
  quest(LETTER, 103, "LetterForPip"),
  quest(SHELF, 104, "SortingShelf"),
  quest(UPRIVER, 105, "PostUpriver"),
  quest(SQUARE, 106, "TidySquare"),
  quest(SORTING, 107, "SortingGame"),
  quest(KITE, 108, "Kite"),
}

--- Entries of a person's line and the player's reply, from `id` on: { line, condition, script,
--- more = a line of the person's that follows, reply = the player's answer }.
local function exchange(id, each)
  local entries = { { id = id, line = each[1], condition = each[2], script = each.script, links = { id + 1 } } }
  if each.more then
    entries[1].links = { id + 2 }
    table.insert(entries, { id = id + 2, line = each.more, links = { id + 1 } })
  end
  table.insert(entries, { id = id + 1, speaker = "Player", line = each.reply or "ReplyThankYou" })
  return entries
end

--- What joins each conversation: after how many of its opening replies, and the exchanges, the
--- first whose condition holds speaking.
local joins = {
  MilaQuests = { after = 2, exchanges = {
    { "MilaSeedsThanks", waiting(SEEDS), more = "MilaCarrotsAsk", reply = "ReplyGladly",
      script = paid(SEEDS, 100) .. "ChangeItem('CarrotSeeds', -6) " .. close(SEEDS) .. " Relation('Mila', 5)" },
    { "MilaCarrotsThanks", waiting(CARROTS), more = "MilaHerbsAsk", reply = "ReplyOnMyWay",
      script = paid(CARROTS, 101) .. "ChangeItem('Carrot', -10) " .. close(CARROTS) .. " Relation('Mila', 5)" },
    { "MilaSeedsAsk", active(SEEDS), reply = "ReplyGladly" },
    { "MilaCarrotsAsk", active(CARROTS), reply = "ReplyGladly" },
    { "MilaHerbsTip", waiting(HERBS), reply = "ReplyOnMyWay" },
  } },

  PipQuests = { after = 1, exchanges = {
    { "PipLetterThanks", waiting(LETTER), reply = "ReplyBye",
      script = paid(LETTER, 103) .. close(LETTER) .. " Relation('Vera', 5)" },
    { "PipSquareThanks", waiting(SQUARE), more = "PipSortingAsk", reply = "ReplyGladly",
      script = paid(SQUARE, 106) .. close(SQUARE, SORTING) },
    { "PipKiteThanks", waiting(KITE), reply = "ReplyHereYouGo",
      script = paid(KITE, 108) .. "ChangeItem('Plank', -2) ChangeItem('Plastic', -2) " .. close(KITE) },
    -- His first errand, once he has told his secret; also for one who met him before he had any.
    { "PipSquareAsk", done(HELLO_PIP) .. "; " .. unassigned(SQUARE),
      reply = "ReplyGladly", script = about("set_quest_state('%s', 'Active')", SQUARE) },
    { "PipSquareTip", active(SQUARE), reply = "ReplyOnMyWay" },
    { "PipSortingTip", active(SORTING), reply = "ReplyOnMyWay" },
    -- The sort closes by itself; the kite is for the pond, once it is clean.
    { "PipKiteAsk", done(SORTING) .. "; " .. done(POND) .. "; " .. unassigned(KITE), reply = "ReplyGladly",
      script = about("set_quest_state('%s', 'Active')", KITE) },
    { "PipKiteTip", active(KITE), reply = "ReplyOnMyWay" },
  } },

  VeraQuests = { exchanges = {
    -- Vera's friendship may open the errand before Mila has handed over the herbs.
    { "VeraHerbsThanks", waiting(HERBS) .. "; " .. done(CARROTS),
      script = paid(HERBS, 102) .. close(HERBS) .. " Relation('Mila', 5) Relation('Vera', 3)" },
    { "VeraShelfThanks", waiting(SHELF), more = "VeraUpriverAsk", reply = "ReplyOnMyWay",
      script = paid(SHELF, 104) .. "ChangeItem('Plank', -6) " .. close(SHELF) .. " Relation('Vera', 5)" },
    { "VeraLetterAsk", waiting(LETTER), reply = "ReplyOnMyWay" },
    { "VeraShelfAsk", active(SHELF), reply = "ReplyGladly" },
    { "VeraUpriverTip", active(UPRIVER), reply = "ReplyOnMyWay" },
  } },
}

--- Joins the exchanges to the conversations of that title; their ids begin at 500.
function errands.join(conversations)
  for _, conversation in ipairs(conversations) do
    local join = joins[conversation.title]
    if join then
      local root = conversation.entries[1]
      local at = (join.after or #root.links) + 1
      for index, each in ipairs(join.exchanges) do
        local entries = exchange(500 + 10 * index, each)
        table.insert(root.links, at + index - 1, entries[1].id)
        for _, entry in ipairs(entries) do table.insert(conversation.entries, entry) end
      end
    end
  end
end

return errands
