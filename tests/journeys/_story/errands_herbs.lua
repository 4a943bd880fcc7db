-- Pip's and Mila's errands of the herbs on the road, in the last chapter once the harvest supper is
-- done: a cup of berry tea for Mila, brewed in the kiln from the pond's berries; water from the pump
-- for seedlings; carrots for Pip from a little plot of his own, dug in the corner of the yard and
-- sown with Mila's seeds, while the bushes are picked again; his news for her; then wheat from the
-- plots, from the stall's seed, while two more teas brew; and her word back to him. Each talk is
-- read through with a picture of every line.
--
-- The player is signed in by now, so the guest's save tells nothing of the bag, and berries and
-- tea are food, which may sit in the quick slots rather than the bag: the quest log tells how the
-- errands stand, and the kiln's card of tea how many berries are held.
local craft = require "_craft"
local garden = require "_garden"
local lead = require "_story/_lead"
local people = require "_people"
local plots = require "_plots"
local quest_log = require "_quest_log"
local third = require "_story/errands_town_third"
local work = require "_work"

local herbs = {}

local TEA, PUMP, PATCH, NEWS = "Pip. Tea for Auntie Mila", "Mila. Clean water for seedlings", "Mila. A patch for Pip", "Pip. They came up!"
local WHEAT, LESSON_TEA, WORD = "Mila. A slower crop", "Mila. Tea for the lesson", "Mila. A bed beside the herbs"
local ACTIVE, DONE, WAITING = 2, 4, 64

local GARDEN_ZONE = { 23, 0, -3 }
--- The plot's crops as its seed strip lists them, their nodes once sown, and the water that a
--- plant drinks while it grows, with some to spare: a carrot drinks one every thirty seconds, and
--- wheat one a minute.
local CARROT = { entry = 1, node = "Carrot", water = 3 }
local WHEAT_CROP = { entry = 2, node = "Wheat", water = 3 }
--- Three stages of twenty seconds for a carrot, of forty for wheat, with slack.
local CARROT_SECONDS, WHEAT_SECONDS = 90, 150
--- The fewest berries that a ripe bush gives, and what a tea takes.
local PER_BUSH, PER_TEA = 3, 4
--- The longest wait for a ripe bush at the pond: one grows back each minute where there is room,
--- and ripens in a minute and a quarter; with some to spare.
local REGROW_SECONDS = 210
--- The kiln's card of berry tea.
local TEA_CARD = 3

local state = quest_log.live_state
local expect_state = quest_log.expect_live_state
local quest_talk = people.hear_quests

local function talk_to_pip(picture) return people.hear("Pip", picture) end

--- The berries that the bag and the quick slots hold, as the kiln's card of tea counts them.
local function berries_held()
  craft.open "Kiln"
  craft.choose "tea"
  local held = tonumber(text("CraftMenu/Card" .. TEA_CARD .. "/Input1/CountText"):match "^(%d+)")
  craft.close()
  lead.settle(1)
  return held
end

--- Picks the pond's ripe bushes until the berries held make so many teas. Picked bushes go, and
--- others grow back in their places, a minute apart, each ripe a minute and a quarter later: while
--- none is ripe, the road waits at the pond for as long as that takes.
local function pick_berries(teas)
  local berries, waited = berries_held(), 0
  log(("held: %d berries"):format(berries))
  while berries < PER_TEA * teas do
    local picked = work.pick_berries((PER_TEA * teas - berries + PER_BUSH - 1) // PER_BUSH)
    local before = berries
    if picked > 0 then
      berries = berries_held()
      log(("picked %d bushes, held: %d berries"):format(picked, berries))
    end
    if berries <= before then
      expect(waited < REGROW_SECONDS, "the pond's bushes ripen no more berries")
      wait(5)
      waited = waited + 5
    end
  end
  lead.settle(1)
end

--- Brews so many teas in the kiln, with water from the pump, until the errand waits for them.
local function brew(teas, errand)
  pick_berries(teas)
  garden.draw_water(1)
  third.fire("tea", teas, function() return state(errand) == WAITING end, 30 * teas + 45)
end

--- Sows so many seeds of the crop in the garden zone's plots, in one dug for the purpose if the
--- zone has room for another, and waters each plant for the whole of its growing: a tap of the can
--- pours one water.
local function sow(crop, seeds, picture)
  -- The first go may hand in the pump's errand, whose reward comes up.
  garden.draw_water(1)
  lead.settle(1)
  garden.draw_water((crop.water * seeds + 3) // 4)
  plots.open(GARDEN_ZONE)
  local count, most = plots.counter():match "(%d+)/(%d+)"
  log(("the garden zone has %s of %s plots"):format(count, most))
  if tonumber(count) < tonumber(most) then
    -- Where a plot stands already, the shovel digs none.
    plots.choose "Shovel"
    tap(plots.SECOND)
    for _ = 1, 8 do
      if visible "GardenMenu/SetDown/Keep" then break end
      wait(0.25)
    end
    if visible "GardenMenu/SetDown/Keep" then
      wait(0.2)
      tap "GardenMenu/SetDown/Keep"
      wait(0.3)
    end
  end
  plots.seed(crop.entry)
  local held = plots.count "Seed"
  expect(held >= seeds, "the bag holds " .. held .. " seeds for the plots")
  local sown = {}
  for _, spot in ipairs { plots.SECOND, plots.SECOND, plots.FIRST, plots.FIRST } do
    local before = plots.count "Seed"
    if before <= held - seeds then break end
    tap(spot)
    wait(0.5)
    if plots.count "Seed" < before then sown[#sown + 1] = spot end
  end
  expect(plots.count "Seed" <= held - seeds, "the plots take no " .. seeds .. " seeds")
  plots.choose "Water"
  for _, spot in ipairs(sown) do
    for _ = 1, crop.water do
      tap(spot)
      wait(0.2)
    end
  end
  wait(1)
  screenshot(picture)
  plots.close()
  lead.settle(1)
end

--- Harvests the plots with the look tool, once the crop is ripe, until the errand waits for it and
--- none of the crop stands in them any more.
local function harvest(crop, errand, seconds)
  plots.open(GARDEN_ZONE)
  plots.choose "Info"
  local waited = 0
  while waited <= seconds do
    for _, spot in ipairs { plots.SECOND, plots.FIRST } do
      tap(spot)
      wait(0.8)
      -- A plot that still grows, or an empty one, shows its panel instead.
      if visible "GardenMenu/ClosePanel" then
        tap "GardenMenu/ClosePanel"
        wait(0.3)
      end
    end
    wait(1)
    if state(errand) == WAITING and not visible(crop.node .. "/Plant") then break end
    wait(5)
    waited = waited + 5
  end
  plots.close()
  lead.settle(1)
  expect_state(errand, WAITING)
end

--- Talks to Mila until the errand is in that state: what else she has waiting she takes in first.
local function talk_to_mila_until(picture, errand, wanted)
  for turn = 1, 3 do
    if state(errand) == wanted then return end
    quest_talk("Mila", turn == 1 and picture or picture .. "-" .. turn)
    wait(0.5)
  end
  expect_state(errand, wanted)
end

--- The last chapter, after the harvest supper: Pip asks for tea for his aunt, which is brewed at
--- home and brought to her; she gives the first lesson and carrot seeds, and the carrots grow in a
--- plot of the yard's garden corner while the bushes are picked again; Pip has his carrots and his
--- news for her; she wants wheat and two teas, which grow and brew at home side by side; and her
--- word goes back to Pip.
function herbs.errands(chapter_title)
  lead.go "Millbrook"
  talk_to_pip "conversation-pip-herb-tea"
  -- It waits for Mila at once if the bag holds a tea already.
  expect(state(TEA) == ACTIVE or state(TEA) == WAITING, "Pip asks for no tea")

  lead.go "WillowHollow"
  if state(TEA) == ACTIVE then
    lead.follow_errand("Tea for Auntie Mila", "box-herb-tea")
    third.gather_wood(6)
    brew(1, TEA)
  end
  lead.go "Millbrook"
  quest_talk("Mila", "conversation-mila-herb-tea")
  expect_state(TEA, DONE)
  expect_state(PUMP, ACTIVE)

  lead.go "WillowHollow"
  lead.follow_errand("Clean water for seedlings", "box-pump")
  -- The water drawn for the plots is the lesson itself.
  sow(CARROT, 2, "plots-carrots")
  expect_state(PUMP, DONE)
  expect(state(PATCH) == ACTIVE or state(PATCH) == WAITING, "Mila's patch for Pip has not begun")
  lead.follow_errand("Pip's first patch", "box-patch")
  -- While they grow: wood for the kiln's fire, and the bushes for the lesson's teas.
  third.gather_wood(6)
  pick_berries(2)
  harvest(CARROT, PATCH, CARROT_SECONDS)

  lead.go "Millbrook"
  talk_to_pip "conversation-pip-patch"
  expect_state(PATCH, DONE)
  expect_state(NEWS, WAITING)
  talk_to_mila_until("conversation-mila-news", NEWS, DONE)
  expect(state(WHEAT) == ACTIVE or state(WHEAT) == WAITING, "Mila asks for no wheat")
  expect(state(LESSON_TEA) == ACTIVE or state(LESSON_TEA) == WAITING, "Mila asks for no tea")
  local grow_wheat = state(WHEAT) == ACTIVE
  if grow_wheat then third.buy("sells_wheat_seeds", 1) end

  lead.go "WillowHollow"
  if grow_wheat then
    lead.follow_errand("A slower crop", "box-wheat")
    sow(WHEAT_CROP, 1, "plots-wheat")
  end
  -- While it grows, the teas.
  if state(LESSON_TEA) == ACTIVE then brew(2, LESSON_TEA) end
  if grow_wheat then harvest(WHEAT_CROP, WHEAT, WHEAT_SECONDS) end
  expect_state(WHEAT, WAITING)
  expect_state(LESSON_TEA, WAITING)

  lead.go "Millbrook"
  talk_to_mila_until("conversation-mila-lesson", WORD, WAITING)
  expect_state(WHEAT, DONE)
  expect_state(LESSON_TEA, DONE)
  -- With both in, she has her word for Pip.
  quest_talk("Mila", "conversation-mila-word")
  talk_to_pip "conversation-pip-bed"
  expect_state(WORD, DONE)
  lead.follow(chapter_title)
end

--- What the later errands of the road share with these.
herbs.sow, herbs.harvest, herbs.CARROT = sow, harvest, CARROT
herbs.pick_berries, herbs.brew = pick_berries, brew

return herbs
