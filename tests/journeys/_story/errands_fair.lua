-- The spring fair's errands of Vera, Mila and Oskar on the road, in the last chapter once Pip's
-- herbs are seen to: Vera asks for stalls, and Pip sends the player to the stone that shatters, by
-- the mine, whose stone the hearth will want later; planks are made at home, with one over for
-- Oskar, and the pond's berries picked; the stalls in, Mila wants teas and Vera a friend of Oskar's;
-- at the mill a chat and a gift make one, and he asks for the hearth while the teas brew; in town
-- the teas and the trader's grow mix go to Mila and the stone to Vera; and her word goes up to Oskar.
-- Each talk is read through with a picture of every line.
--
-- What the bag holds already of planks, stone, tea or grow mix is used: another chain may have
-- left some, and an errand whose things are all in the bag waits at once to be handed in.
local herbs = require "_story/errands_herbs"
local lead = require "_story/_lead"
local people = require "_people"
local quest_log = require "_quest_log"
local third = require "_story/errands_town_third"

local fair = {}

local STALLS, STONE, TEA, FRIEND = "Vera. Stalls for the fair", "Pip. The stone that shatters", "Mila. A tea table",
  "Vera. A friend at the mill"
local HEARTH, PRIZES, OPENS = "Oskar. A hearth on the square", "Mila. Prizes for the contest", "Vera. The fair opens"
local ACTIVE, DONE, WAITING = 2, 4, 64

--- Six planks for the stalls and one for Oskar; six stones for the hearth; two grow mix for prizes.
local PLANKS, STONES, PRIZE_MIX = 7, 6, 2
--- The friendship that brings Oskar down to the fair.
local OSKARS_FRIENDSHIP = 80
--- What the fair's errands and the steps to them want in the bag, by their English names, when the
--- bag is too full for the wood and the planks: the rest may wait at home.
local KEEP = { "Stone", "Plank", "Wood", "Berries", "Water", "Berry tea", "Grow mix", "Scrap metal", "Brick",
  "Sack of slag", "Drum of sludge", "Filter", "Carrot", "Factory pass", "Axe", "Pickaxe", "Hoverboard", "Overalls" }
--- Before the stone that shatters, on the square's side (locations/millbrook/_fair.lua).
local STONE_SPOT = { 22.5, 0, 7 }

local state = quest_log.live_state
local expect_state = quest_log.expect_live_state
local quest_talk = people.hear_quests
local held = lead.held

--- A friendship as the account's save last had it, for the log: the player is signed in by now,
--- so the guest's save tells nothing.
local function friendship(name)
  local ok, saved = pcall(server.state)
  local value = ok and saved and saved.quests and saved.quests.value:match("'" .. name .. "Relation':(%-?%d+)")
  return tonumber(value) or -1
end

local talk_until = people.talk_until

--- At the mill: a chat, if one raises the friendship now, and a plank, which Oskar likes, until
--- he is friend enough to come; the errand closes by itself as he is.
local function befriend_oskar()
  log(("Oskar's friendship: %d of %d"):format(friendship "Oskar", OSKARS_FRIENDSHIP))
  if state(FRIEND) == DONE then return end
  expect_equal(people.use "Oskar", "NPCMenu")
  screenshot "oskar-menu-fair"
  if visible "NPCMenu/TalkReady" then people.chat "conversation-oskar-fair-chat" end
  wait(1)
  while visible "RewardMenu/Collect" do lead.collect() end
  if state(FRIEND) ~= DONE and visible "NPCMenu/GiftReady" then
    people.give(lead.say("Plank", "Items"), "gift-oskar-fair")
  end
  wait(1)
  lead.settle(1)
  while visible "RewardMenu/Collect" do lead.collect "reward-fair-friend" end
  if visible "NPCMenu/Leave" then people.leave() end
  log(("Oskar's friendship: %d"):format(friendship "Oskar"))
  expect_state(FRIEND, DONE)
end

--- The last chapter, after Pip's herbs: the fair on Millbrook's square, made ready.
function fair.errands(chapter_title)
  lead.go "Millbrook"
  log(("friendships: Vera %d, Mila %d, Oskar %d"):format(friendship "Vera", friendship "Mila", friendship "Oskar"))
  talk_until("Vera", "conversation-vera-fair", STALLS, ACTIVE)
  people.hear("Pip", "conversation-pip-fair-stone")
  expect_state(STONE, ACTIVE)

  -- The stone, by the mine: coming up to it closes the errand, with the player's thought.
  lead.follow_errand("The stone that shatters", "box-fair-stone")
  walk_to(STONE_SPOT, 0.5)
  wait_until("DialogueMenu/Line", 8)
  local thoughts = people.read "conversation-fair-stone"
  expect(#thoughts == 2, "the stone gives " .. #thoughts .. " thoughts")
  lead.collect "reward-fair-stone"
  expect_state(STONE, DONE)
  -- The mine beside it digs the hearth's stone, on the way home to the bench.
  lead.follow_errand("Stalls for the fair", "box-fair-stalls")
  lead.stone(STONES, "mine-stone-fair")

  -- Planks at the bench, one for Oskar besides, and wood for the kiln's fire later.
  local planks = math.max(0, PLANKS - held "Plank")
  lead.put_away(3, KEEP)
  third.gather_wood(planks + 6)
  if planks > 0 then lead.make("plank", planks) end
  expect(held "Plank" >= PLANKS, "the bench made too few planks")
  herbs.pick_berries(2)

  lead.go "Millbrook"
  talk_until("Vera", "conversation-vera-stalls", STALLS, DONE)
  expect(state(TEA) == ACTIVE or state(TEA) == WAITING, "Mila asks for no tea")
  expect(state(FRIEND) == ACTIVE or state(FRIEND) == DONE, "Vera asks for no friend of Oskar's")

  -- At the mill: the friendship, and the hearth he asks for, whose stone the bag holds.
  lead.go "WillowHollow"
  if state(FRIEND) == ACTIVE then lead.follow_errand("A friend at the mill", "box-fair-friend") end
  befriend_oskar()
  talk_until("Oskar", "conversation-oskar-fair", HEARTH, WAITING)
  -- The teas, from the berries picked.
  if state(TEA) == ACTIVE then
    lead.follow_errand("A tea table", "box-fair-tea")
    herbs.brew(2, TEA)
  end
  expect_state(TEA, WAITING)

  lead.go "Millbrook"
  talk_until("Mila", "conversation-mila-fair-tea", TEA, DONE)
  expect(state(PRIZES) == ACTIVE or state(PRIZES) == WAITING, "Mila asks for no prizes")
  if state(PRIZES) == ACTIVE then
    third.buy("sells_grow_mix", math.max(1, PRIZE_MIX - held "Grow mix"))
  end
  expect_state(PRIZES, WAITING)
  talk_until("Mila", "conversation-mila-prizes", PRIZES, DONE)
  talk_until("Vera", "conversation-vera-hearth", HEARTH, DONE)
  -- With both in, her word for Oskar, at the talk after.
  expect_state(OPENS, WAITING)
  quest_talk("Vera", "conversation-vera-opens")

  lead.go "WillowHollow"
  talk_until("Oskar", "conversation-oskar-fair-opens", OPENS, DONE)
  lead.follow(chapter_title)
end

return fair
