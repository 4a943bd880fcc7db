-- The second errands of Oskar, Ilya and Pixel, as the road meets them. Oskar's open at home at the
-- end of chapter 7, once Mila's carrots are in and Vera has her planks: tomatoes from Mila's seeds,
-- then Pixel's seeds from one of them; Oskar's invitation goes up to the Works with
-- the bricks. Ilya's open there as the bricks are in: the tomatoes left, the ember stone in Millbrook
-- on the way down, and his answer at the mill, after which the road goes back up for the river.
-- Each is followed in the quest box while it is done, and the chapter's own quest is followed again
-- after it.
local bag = require "_bag"
local craft = require "_craft"
local garden = require "_garden"
local lead = require "_story/_lead"
local people = require "_people"
local play = require "_play"
local quest_log = require "_quest_log"
local work = require "_work"

local more = {}

more.titles = {
  tomatoes = "A taste of summer", supper = "Supper at the mill", seeds = "Seeds of summer",
  works_tomatoes = "Tomatoes for the night shift", ember = "The ember stone", answer = "An answer for Oskar",
}

local TOMATOES, SUPPER, SEEDS = "Oskar. A taste of summer", "Oskar. Supper at the mill", "Pixel. Seeds of summer"
local WORKS_TOMATOES, EMBER = "Ilya. Tomatoes for the night shift", "Ilya. The ember stone"
local ANSWER = "Ilya. An answer for Oskar"
local ACTIVE, DONE, WAITING = 2, 4, 64

local IDS = { tomato = 32, tomato_seeds = 42 }
local BED, TOMATO = "FirstBed", 3
--- Three stages of a minute, and some slack for the bed's water and the camera.
local TOMATO_SECONDS = 240
local EMBER_STONE = "Ore1"

--- The quest log's state of one of these, by its name there: 2 under way, 4 done, 64 to hand in.
local state = quest_log.live_state
local expect_state = quest_log.expect_live_state

local talk = people.errand_talk

--- Talks to the person until the errand is in one of those states: what else they have waiting,
--- such as the planks for Oskar's mill, they take in first. The errand's reward is taken as it is
--- handed in, and any that comes up meanwhile, of one that closes by itself.
local function talk_until(name, picture, errand, ...)
  local wanted = { ... }
  local function reached()
    for _, one in ipairs(wanted) do
      if state(errand) == one then return true end
    end
    return false
  end
  for _ = 1, 3 do
    if reached() then break end
    expect_equal(people.use(name), "NPCMenu")
    local lines = people.quest_talk(picture)
    expect(#lines >= 1, name .. " says nothing")
    if wanted[1] == DONE and state(errand) == DONE then lead.collect() end
    wait(0.5)
    while visible "RewardMenu/Collect" do lead.collect() end
    people.leave()
  end
  expect(reached(), errand .. " is " .. tostring(state(errand)))
end

--- Chapter 7, at home once Mila's carrots are in: Oskar's tomatoes, grown from Mila's seeds (or
--- the stall's, for one who has none), then Pixel's seeds from one of them, at the bench. The
--- plants stay in the bed and bear again, for anyone who wants more.
--- Two tomato plants in the first bed, from the seeds left or the stall's, grown and picked.
local function grow_tomatoes()
  local seeds = play.held(IDS.tomato_seeds)
  if seeds < 2 then
    lead.go "Millbrook"
    craft.open "Trader"
    craft.trade("sells_tomato_seeds", 2 - seeds)
    wait(1)
    craft.close()
    lead.settle(1)
    lead.go "WillowHollow"
  end
  expect(play.held(IDS.tomato_seeds) >= 2, "no two tomato seeds to sow")
  bag.make_room(2)
  garden.draw_water(3)
  garden.open(BED)
  garden.pour(12)
  if visible("GardenBedMenu/Crop" .. TOMATO) then
    garden.choose(TOMATO, 2)
  else
    -- The quest has chosen tomatoes already, for as many plots as the bed has: two seeds fill two.
    for _ = 1, 4 do
      if visible "GardenBedMenu/Grow" then break end
      tap "GardenBedMenu/Fewer"
      wait(0.1)
    end
  end
  screenshot "bed-tomatoes"
  garden.plant()
  garden.pick_ripe(BED, "Tomato", TOMATO_SECONDS)
  lead.settle(1)
  log(("held: %d tomatoes"):format(play.held(IDS.tomato)))
  expect(play.held(IDS.tomato) >= 6, "two tomato plants give no six tomatoes: " .. play.held(IDS.tomato))
end

function more.oskars_tomatoes(chapter_title)
  lead.go "WillowHollow"
  expect_equal(state "Oskar. Planks for the Works", DONE)
  -- Tomatoes left from Mila's bed answer his ask at once.
  talk_until("Oskar", "conversation-oskar-tomatoes", TOMATOES, ACTIVE, WAITING)
  lead.follow_errand(more.titles.tomatoes, "box-tomatoes")
  if state(TOMATOES) == ACTIVE then grow_tomatoes() end
  expect_state(TOMATOES, WAITING)

  local tomatoes = play.held(IDS.tomato)
  local lines = talk("Oskar", "conversation-oskar-tomatoes-done", true, "conversation-pixel-tomato-seeds")
  expect_equal(play.held(IDS.tomato), tomatoes - 3)
  expect(#lines >= 3, "Oskar and Pixel say " .. #lines .. " lines at the tomatoes")
  -- The invitation is only a word to Ilya, which waits for him at once.
  expect_state(SUPPER, WAITING)

  -- Pixel's: two seeds from one tomato, at the sturdier bench. It closes by itself, at once for a
  -- player who had seeds to spare.
  wait(1)
  if state(SEEDS) ~= DONE then
    lead.follow_errand(more.titles.seeds, "box-tomato-seeds")
    lead.make("tomato_seeds", 1)
  end
  expect_state(SEEDS, DONE)
  log(("held: %d tomato seeds, %d tomatoes"):format(play.held(IDS.tomato_seeds), play.held(IDS.tomato)))
  expect(play.held(IDS.tomato) >= 2, "no two tomatoes left for Ilya")
  lead.follow(chapter_title)
end

--- Chapter 8, in the Works' yard once the bricks are in: Oskar's invitation, then Ilya's tomatoes,
--- the ember stone in Millbrook and his answer at the mill; then back up for the river. The player
--- is signed in by now, so the guest's save tells nothing of the bag: the quest log tells it all.
function more.ilyas_errands(chapter_title)
  lead.go "WorksYard"
  expect_state(SUPPER, WAITING)
  lead.follow_errand(more.titles.supper)
  local lines = talk("Ilya", "conversation-ilya-supper", true)
  expect(#lines >= 1, "Ilya says nothing at the invitation")
  expect_state(SUPPER, DONE)

  -- He asks for the tomatoes that the bag holds already, and takes them in the next talk.
  lines = talk("Ilya", "conversation-ilya-tomatoes")
  expect(#lines >= 1, "Ilya does not ask for tomatoes")
  expect_state(WORKS_TOMATOES, WAITING)
  lead.follow_errand(more.titles.works_tomatoes, "box-works-tomatoes")
  talk("Ilya", "conversation-ilya-tomatoes-done", true)
  expect_state(WORKS_TOMATOES, DONE)
  expect_state(EMBER, ACTIVE)

  -- The ember stone, on the way down; breaking it closes the errand and starts the answer.
  lead.follow_errand(more.titles.ember, "box-ember-stone")
  lead.go "Millbrook"
  work.clear(EMBER_STONE)
  lead.settle(1)
  expect_state(EMBER, DONE)
  lead.expect_quest(more.titles.answer, "box-answer")

  lead.go "WillowHollow"
  talk_until("Oskar", "conversation-oskar-answer", ANSWER, DONE)
  lead.go "WorksYard"
  lead.follow(chapter_title)
end

return more
