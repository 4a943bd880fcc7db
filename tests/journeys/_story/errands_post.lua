-- Vera's fourth errands on the road, for the post, in the last chapter once her third chain is
-- done: the order board at home made bigger with planks from the bench and bricks fired from the
-- mine's stone, a well built on the building plot beside the house and its first bucket drawn,
-- water taken to the post office, her letter to Oskar at the mill, whose answer goes back to her,
-- and her answer up to Ilya in the Works' yard, where the river's last errand waits. What the bag holds counts by the bag's screen, as in the third errands: another chain may
-- have run before this one, so what is missing is made or fetched.
local build = require "_build"
local craft = require "_craft"
local garden = require "_garden"
local lead = require "_story/_lead"
local people = require "_people"
local quest_log = require "_quest_log"
local site = require "_site"
local survey = require "_story/survey"
local third = require "_story/errands_town_third"

local post = {}

local BOARD, WELL, BUCKET = "Vera. A bigger board", "Vera. A well for the valley", "Vera. The first bucket"
local WATER, LETTER, REPLY = "Vera. Water for the post", "Vera. A letter for the mill", "Vera. Word from the mill"
local WORKS = "Vera. Orders from the Works"
local ACTIVE, DONE, WAITING = 2, 4, 64

--- The board's upgrade, and the well's site.
local BOARD_PLANKS, BOARD_BRICKS, WELL_PLANKS, WELL_STONE = 10, 4, 2, 6
--- What Vera asks of the well.
local WATER_WANTED = 6
--- Spots of the building plot that the road has left free: beside the kiln, and by the stakes.
local WELL_SPOTS = { { -1, -8 }, { -8, -7 }, { -2, -13 }, { -9, -14 }, { -13, -8 } }
--- The well draws two at a time, every fifteen seconds.
local WELL_SECONDS = 90

local state, expect_state, held = quest_log.live_state, quest_log.expect_live_state, lead.held
local talk_until = people.talk_until

--- Planks for the board and the well, made at the bench, and bricks for the board, fired in the
--- kiln from the stone in hand with the wood that is left on its fire.
local function planks_and_bricks()
  local planks = math.max(0, BOARD_PLANKS + WELL_PLANKS - held "Plank")
  local bricks = math.max(0, BOARD_BRICKS - held "Brick")
  third.gather_wood(planks + 4)
  if planks > 0 then lead.make("plank", planks) end
  expect(held "Plank" >= BOARD_PLANKS + WELL_PLANKS, "the bench made too few planks")
  if bricks > 0 then
    local before = held "Brick"
    third.fire("brick", bricks, function() return held "Brick" >= before + bricks end, 240)
  end
end

--- The board by the path, upgraded from its own screen. It closes the errand by itself.
local function upgrade_the_board()
  walk_to("OrderBoard", 1.6)
  wait(0.5)
  tap "ActionButton"
  wait_until("RandomQuestsMenu/Exit", 5)
  wait(0.5)
  screenshot "order-board-full"
  -- The button shows while the board has offers or orders, which it posts again now and then.
  for _ = 1, 10 do
    if visible "RandomQuestsMenu/Upgrade" then break end
    tap "RandomQuestsMenu/Exit"
    wait(15)
    walk_to("OrderBoard", 1.6)
    tap "ActionButton"
    wait_until("RandomQuestsMenu/Exit", 5)
    wait(0.5)
  end
  tap "RandomQuestsMenu/Upgrade"
  wait_until("UpgradeMenu/Confirm", 3)
  screenshot "order-board-upgrade"
  tap "UpgradeMenu/Confirm"
  wait(1)
  -- The errand's reward comes up over the board's screen.
  lead.settle()
  if visible "RandomQuestsMenu/Exit" then
    screenshot "order-board-bigger"
    tap "RandomQuestsMenu/Exit"
  end
  lead.settle(1)
  expect_state(BOARD, DONE)
end

--- A well on the first spot of the plot that takes it, and raised.
local function build_the_well()
  build.open { WELL_SPOTS[1][1], WELL_SPOTS[1][2] - 3 }
  build.choose "well"
  screenshot "build-well"
  build.take()
  for _, spot in ipairs(WELL_SPOTS) do
    build.steer(spot)
    tap "BuildMenu/Accept"
    wait(0.3)
    if not visible "BuildMenu/Accept" then break end
  end
  expect(not visible "BuildMenu/Accept", "no spot of the plot takes a well")
  site.supply "Well"
  site.raise "Well"
  lead.settle()
  expect_state(WELL, DONE)
end

--- The well's first bucket, which closes its errand, and then what it draws until the bag holds as
--- much as Vera wants; the pump tops it up if the well is slow.
local function draw_from_the_well()
  local function take(picture)
    site.open("Well", "MiningMenu")
    if picture then screenshot(picture) end
    if visible "MiningMenu/TakeAll" then tap "MiningMenu/TakeAll" end
    wait(0.5)
    -- The first bucket's reward comes up over the well's screen.
    lead.settle(1)
    if visible "MiningMenu/Exit" then tap "MiningMenu/Exit" end
    lead.settle(1)
  end
  take "well-first"
  expect_state(BUCKET, DONE)
  expect(state(WATER) == ACTIVE or state(WATER) == WAITING, "Vera asks for no water")
  lead.follow_errand("Water for the post", "box-water")
  for _ = 1, WELL_SECONDS // 15 do
    if held "Water" >= WATER_WANTED then break end
    wait(15)
    take()
  end
  local lacking = WATER_WANTED - held "Water"
  if lacking > 0 then garden.draw_water((lacking + 3) // 4) end
  log(("held: %d water; %s"):format(held "Water", survey.money()))
  expect_state(WATER, WAITING)
end

--- The last chapter, once Vera's third errands are done: she asks in town for a bigger board,
--- the stone comes from the mine, and at home the bricks fire while the planks are made; the board
--- is upgraded and the well built and drawn from; the water goes to Vera, her letter to Oskar, his
--- answer back to her, and hers up the road to Ilya.
function post.errands(chapter_title)
  lead.go "Millbrook"
  talk_until("Vera", "conversation-vera-board", BOARD, ACTIVE)
  lead.follow_errand("A bigger board", "box-board")
  log(("held: %d stone, %d planks, %d bricks; %s"):format(held "Stone", held "Plank", held "Brick", survey.money()))
  local bricks = math.max(0, BOARD_BRICKS - held "Brick")
  lead.stone(2 * bricks + WELL_STONE, "mine-stone-post")
  planks_and_bricks()
  upgrade_the_board()
  -- A well that stands already, from another errand, is the one that Vera means.
  if state(WELL) ~= DONE then
    lead.follow_errand("A well for the valley", "box-well")
    build_the_well()
  end
  draw_from_the_well()

  lead.go "Millbrook"
  talk_until("Vera", "conversation-vera-water", WATER, DONE)
  expect_state(LETTER, WAITING)
  lead.go "WillowHollow"
  talk_until("Oskar", "conversation-oskar-letter", LETTER, DONE)
  expect_state(REPLY, WAITING)
  lead.go "Millbrook"
  talk_until("Vera", "conversation-vera-reply", REPLY, DONE)
  expect_state(WORKS, WAITING)
  lead.go "WorksYard"
  talk_until("Ilya", "conversation-ilya-orders", WORKS, DONE)
  lead.follow(chapter_title)
end

return post
