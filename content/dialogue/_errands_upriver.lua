-- The errands of Oskar and Ilya, and Pixel's small one, as the quest log and the people tell them
-- (quests/errands_upriver.lua). A person's errand opens by itself once they like the player well
-- enough; the talk then says what it is, and a later talk takes it in. The lines are added to the
-- people's quest talks of _chapters.lua (see `talks` below), after those of the story's chapters,
-- so that a chapter's hand-in always comes first.

local scripts = require "_quest_scripts"
local quest, about, waiting, active, paid, close = scripts.quest, scripts.about, scripts.waiting, scripts.active, scripts.paid, scripts.close

local CART_TRACK, GRAIN, PLANKS = "Oskar. The cart track", "Oskar. Grain for the mill", "Oskar. Planks for the Works"
local SEEDS = "Pixel. Seeds to keep"
local FILTER, KILN, BRICKS = "Ilya. A filter for the mill", "Ilya. A kiln at home", "Ilya. Bricks for the furnace"

local quests = {
  quest(CART_TRACK, 120, "CartTrack"),
  quest(GRAIN, 121, "GrainForTheMill"),
  quest(PLANKS, 122, "PlanksForTheWorks"),
  quest(SEEDS, 125, "SeedsToKeep"),
  quest(FILTER, 130, "FilterForTheMill"),
  quest(KILN, 131, "KilnAtHome"),
  quest(BRICKS, 132, "BricksForTheFurnace"),
}

--- While none of the chapter's quests that this person takes in waits for it: the talk opens with
--- such a one first, and pays it as it begins if the player follows it.
local function none_waiting(...)
  local lines = {}
  for _, name in ipairs { ... } do table.insert(lines, about("quest_state('%s') ~= 'ReturnToNPC'", name)) end
  return table.concat(lines, "; ")
end
local ILYAS_CHAPTER = none_waiting("Ilya. Locked doors", "Ilya. Goods and waste", "Ilya. An overflow",
  "Ilya. The river runs clear")

--- Lines for a person's quest talk. `opening` lists the ids that the talk may open with, each group
--- put in among its first links right after the link `after`.
local talks = {
  OskarQuests = { opening = { { after = 50, ids = { 200, 210, 220, 230, 240, 250 } } }, entries = {
    -- The boulders cleared: the stone is the player's to keep, and he gives wheat seeds for the mill.
    { id = 200, line = "OskarCartTrackThanks", condition = waiting(CART_TRACK), links = { 201 },
      script = paid(CART_TRACK, 120) .. close(CART_TRACK, GRAIN) .. " Relation('Oskar', 5)" },
    { id = 201, speaker = "Player", line = "ReplyAnythingElse", links = { 202 } },
    { id = 202, line = "OskarGrainAsk", links = { 203 } },
    { id = 203, speaker = "Player", line = "ReplyOnMyWay" },

    -- The wheat, which he takes; Pixel chimes in about the sheaves that are left.
    { id = 210, line = "OskarGrainThanks", condition = waiting(GRAIN), links = { 211 },
      script = paid(GRAIN, 121) .. "ChangeItem('Wheat', -6) " .. close(GRAIN, PLANKS) .. " Relation('Oskar', 5)" },
    { id = 211, speaker = "Player", line = "ReplyHereYouGo", links = { 212 } },
    { id = 212, line = "OskarPlanksUpriverAsk", links = { 213 } },
    { id = 213, speaker = "Pixel", line = "PixelSeedsToKeep", links = { 214 }, script = about("if quest_state('%s') == 'Unassigned' then set_quest_state('%s', 'Active') end", SEEDS) },
    { id = 214, speaker = "Player", line = "ReplyThankYou" },

    -- Ilya's filter, for the well by the mill.
    { id = 220, line = "OskarFilterThanks", condition = waiting(FILTER), links = { 221 },
      script = paid(FILTER, 130) .. "ChangeItem('Filter', -1) " .. close(FILTER, KILN) .. " Relation('Oskar', 3)"
        .. " Relation('Ilya', 3)" },
    { id = 221, speaker = "Player", line = "ReplyHereYouGo", links = { 222 } },
    { id = 222, line = "OskarKilnTip", links = { 223 } },
    { id = 223, speaker = "Player", line = "ReplyThankYou" },

    -- While they are under way.
    { id = 230, line = "OskarCartTrackAsk", condition = active(CART_TRACK), links = { 231 } },
    { id = 231, speaker = "Player", line = "ReplyGladly" },
    { id = 240, line = "OskarGrainTip", condition = active(GRAIN), links = { 231 } },
    { id = 250, line = "OskarFilterWait", condition = active(FILTER), links = { 251 } },
    { id = 251, speaker = "Player", line = "ReplyOnMyWay" },
  } },

  -- His hand-ins come before his tips on the chapter's puzzles; what he asks for, after his own
  -- hand-ins.
  IlyaQuests = { opening = { { after = 30, ids = { 300, 310 } }, { after = 120, ids = { 320, 330, 340, 350 } } }, entries = {
    -- Oskar's planks, brought up the road.
    { id = 300, line = "IlyaPlanksThanks", condition = waiting(PLANKS) .. "; " .. ILYAS_CHAPTER, links = { 301 },
      script = paid(PLANKS, 122) .. "ChangeItem('Plank', -4) " .. close(PLANKS) .. " Relation('Ilya', 3)"
        .. " Relation('Oskar', 3)" },
    { id = 301, speaker = "Player", line = "ReplyGladToHelp" },

    -- The bricks from the player's own kiln.
    { id = 310, line = "IlyaBricksThanks", condition = waiting(BRICKS) .. "; " .. ILYAS_CHAPTER, links = { 311 },
      script = paid(BRICKS, 132) .. "ChangeItem('Brick', -2) " .. close(BRICKS) .. " Relation('Ilya', 5)" },
    { id = 311, speaker = "Player", line = "IlyaBricksReply", links = { 312 } },
    { id = 312, line = "IlyaBricksBye" },

    -- Handed out: he has a filter's worth of advice for Oskar's well.
    { id = 320, line = "IlyaFilterAsk", condition = active(FILTER), links = { 321 } },
    { id = 321, speaker = "Player", line = "ReplyOnMyWay" },
    { id = 330, line = "IlyaFilterWait", condition = waiting(FILTER), links = { 321 } },
    { id = 340, line = "IlyaKilnAsk", condition = active(KILN), links = { 321 } },
    { id = 350, line = "IlyaBricksAsk", condition = active(BRICKS), links = { 321 } },
  } },
}

return { quests = quests, conversations = {}, talks = talks }
