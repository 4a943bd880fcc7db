-- The second errands of Mila, Vera and Pip on the road, once each person's first chain is done at
-- the end of chapter 7: Mila's large bed, built at home, and her tomatoes, grown in it while Vera's
-- parcel goes to Oskar and Pip sends the player up to the lookout; Pip's word for Mila; and in the
-- last chapter, on the way up to the Works, Mila's tomato seeds made at the bench and Oskar's note
-- to Ilya. Each is done by touch, with the talks read through and a picture of every line; the
-- errands are not followed, so only the bed and the lookout, which close by themselves, show
-- their rewards.
local bag = require "_bag"
local build = require "_build"
local craft = require "_craft"
local garden = require "_garden"
local lead = require "_story/_lead"
local people = require "_people"
local play = require "_play"
local quest_log = require "_quest_log"
local site = require "_site"
local survey = require "_story/survey"
local wood = require "_story/wood"
local work = require "_work"

local more = {}

local BED, TOMATOES, SEEDS = "Mila. Room for tomatoes", "Mila. Tomatoes for the stall", "Mila. Seeds for the spring"
local PARCEL, POST = "Vera. A parcel for the mill", "Vera. Post for the Works"
local LOOKOUT, WORD = "Pip. The view from the lookout", "Pip. A word for Mila"
local UNASSIGNED, ACTIVE, SUCCESS, WAITING = "Unassigned", "Active", "Success", "ReturnToNPC"

-- Items by their ids, and the bed's crop.
local TOMATO, TOMATO_SEEDS, BERRIES, COMPOST, PLANK = 32, 42, 20, 51, 80
local LARGE_BED, TOMATO_CROP = "LargeGardenBed", 3
--- What the large bed takes, besides its coins.
local BED_PLANKS, BED_COMPOST = 8, 4
--- Free spots of the building plot for it, { x, z }, the first that takes it: clear of the kiln,
--- the chest and the water cleaner, and of the half-built air cleaner by the road.
local BED_SPOTS = { { -5, -16 }, { -1, -12 }, { -6, -18 } }
local LOOKOUT_SPOT = { 28, 0, 8 }
--- Tomatoes ripen in three stages of a minute, but slower while the soil is not yet at its best.
local RIPENING_SECONDS = 400
--- As many plants as Mila wants tomatoes: each gives three or four at the first picking.
local PLANTS = 4
--- The fewest that the road plants, buying seeds at the stall if the bag holds fewer.
local FEWEST_PLANTS = 2

--- The quest's state in the saved quest log.
local function state(name) return quest_log.state(name) or UNASSIGNED end
local expect_state = quest_log.expect_state

local quest_talk = people.hear_quests

--- Hands an errand in at the person's, in as many quest talks as it takes: another of theirs
--- that waits to be handed in may come first.
local function hand_in(name, errand, picture)
  for _ = 1, 3 do
    quest_talk(name, picture)
    wait(0.5)
    if state(errand) == SUCCESS then return end
    picture = picture .. "-again"
  end
  expect_state(errand, SUCCESS)
end

local function talk_to_pip(picture) return people.hear("Pip", picture) end

local usable = garden.usable

--- The large bed: planks and compost made at the bench from the hollow's wood and the pond's
--- berries, and the bed set down and raised on the building plot. It closes Mila's errand.
local function build_the_bed()
  local planks = math.max(0, BED_PLANKS - play.held(PLANK))
  local batches = math.max(0, (BED_COMPOST - play.held(COMPOST) + 1) // 2)
  log(("held: %d planks, %d compost, %d berries; %s"):format(BED_PLANKS - planks, play.held(COMPOST),
    play.held(BERRIES), survey.money()))
  if planks + batches > 0 then wood.gather(planks + batches) end
  for number = 1, 4 do
    if play.held(BERRIES) >= 2 * batches then break end
    if visible("Bush" .. number .. "/Ripe") then work.clear("Bush" .. number) end
  end
  expect(play.held(BERRIES) >= 2 * batches, "the pond's bushes give too few berries for compost")
  if planks > 0 then lead.make("plank", planks) end
  if batches > 0 then lead.make("compost", batches) end

  build.open { BED_SPOTS[1][1], BED_SPOTS[1][2] - 3 }
  build.choose "large_garden_bed"
  screenshot "build-large-bed"
  build.take()
  for _, spot in ipairs(BED_SPOTS) do
    build.steer(spot)
    tap "BuildMenu/Accept"
    wait(0.3)
    if not visible "BuildMenu/Accept" then break end
  end
  expect(not visible "BuildMenu/Accept", "no spot of the plot takes a large bed")
  site.supply(LARGE_BED)
  site.raise(LARGE_BED)
  lead.collect("reward-mila-bed", 8)
  lead.settle(1)
  expect_state(BED, SUCCESS)
  expect_state(TOMATOES, ACTIVE)
end

--- Tomato plants in the large bed, as many as Mila wants tomatoes or as the seeds in the bag allow,
--- watered for the whole of their growing.
local function plant_tomatoes()
  local plants = math.min(PLANTS, play.held(TOMATO_SEEDS))
  -- Each plant drinks a unit of water every 45 s of its growing, which is slower than its three
  -- minutes while the soil is not at its best: twice what those would want, to be sure.
  garden.draw_water(2 * plants)
  garden.open(LARGE_BED)
  garden.pour(8 * plants)
  if visible("GardenBedMenu/Crop" .. TOMATO_CROP) then tap("GardenBedMenu/Crop" .. TOMATO_CROP) end
  wait(0.3)
  -- The errand may have chosen tomatoes already, for as many seeds as the bag holds.
  while usable "Fewer" do tap "GardenBedMenu/Fewer" end
  for _ = 2, plants do tap "GardenBedMenu/More" end
  wait(0.3)
  screenshot "bed-tomatoes"
  expect(visible "GardenBedMenu/Grow", "the bed will not plant " .. plants .. " tomatoes")
  garden.plant()
  lead.settle(1)
end

--- Picks the ripe tomatoes, as many times as the action button offers them.
local function pick_tomatoes()
  garden.pick_ripe(LARGE_BED, "Tomato", RIPENING_SECONDS, 2 * PLANTS, "bed-tomatoes-ripe")
  lead.settle(1)
end

--- Chapter 7, in town once the first errands are done: Mila asks for a large bed and tomatoes
--- from it, Vera has a parcel for Oskar, and Pip sends the player to the lookout. The bed is built
--- at home, and the tomatoes grow in it while the parcel
--- goes to the mill and the river is looked at; back in town, Mila takes them, and Pip, who hears
--- of the river, has a word for her.
function more.second_errands()
  lead.go "Millbrook"
  quest_talk("Mila", "conversation-mila-tomatoes")
  expect_state(BED, ACTIVE)
  quest_talk("Vera", "conversation-vera-parcel")
  -- Once begun, it waits for Oskar, to whom it is taken.
  expect_state(PARCEL, WAITING)
  talk_to_pip "conversation-pip-lookout"
  expect_state(LOOKOUT, ACTIVE)

  -- The stall sells tomato seeds, should the bag hold too few of those that Mila and Vera gave.
  log(("held: %d tomato seeds, %d tomatoes"):format(play.held(TOMATO_SEEDS), play.held(TOMATO)))
  if play.held(TOMATO_SEEDS) < FEWEST_PLANTS then
    craft.open "Trader"
    craft.trade("sells_tomato_seeds", FEWEST_PLANTS - play.held(TOMATO_SEEDS))
    wait(1)
    craft.close()
    lead.settle(1)
  end
  lead.go "WillowHollow"
  bag.make_room(3)
  build_the_bed()
  plant_tomatoes()

  -- While they grow: the lookout, which closes by itself with the player's thoughts on the river.
  walk_to(LOOKOUT_SPOT, 1)
  wait_until("DialogueMenu/Line", 8)
  local thoughts = people.read "conversation-lookout-river"
  expect(#thoughts == 2, "the lookout gives " .. #thoughts .. " thoughts on the river")
  lead.collect "reward-pip-lookout"
  expect_state(LOOKOUT, SUCCESS)
  -- The parcel, at Oskar's door: he sends a note of his own up to Ilya.
  hand_in("Oskar", PARCEL, "conversation-oskar-parcel")
  expect_state(POST, WAITING)

  pick_tomatoes()
  log(("held: %d tomatoes"):format(play.held(TOMATO)))
  expect(play.held(TOMATO) >= 3 * FEWEST_PLANTS, "the tomato plants give only " .. play.held(TOMATO))
  expect_state(TOMATOES, WAITING)

  lead.go "Millbrook"
  talk_to_pip "conversation-pip-word"
  expect_state(WORD, WAITING)
  local tomatoes = play.held(TOMATO)
  quest_talk("Mila", "conversation-mila-tomatoes-done")
  expect_state(TOMATOES, SUCCESS)
  expect_equal(play.held(TOMATO), tomatoes - 4)
  expect(state(SEEDS) == ACTIVE or state(SEEDS) == WAITING, "Mila asks for no seeds")
  quest_talk("Mila", "conversation-mila-pips-word")
  expect_state(WORD, SUCCESS)
end

--- The quest's state as the game holds it now, by its name: 2 under way, 4 done, 64 to hand in.
--- Once the player has signed in, the guest's save on the disk no longer follows the game.
local function live_state(name)
  for _, quest in ipairs(quests()) do
    if quest.name == name then return quest.state end
  end
end

local function expect_live(name, wanted)
  wait_until(function() return live_state(name) == wanted end, 5)
  expect_equal(name .. ": " .. tostring(live_state(name)), name .. ": " .. wanted)
end

--- The last chapter, before the bricks go up to the Works: tomato seeds made at the bench at home
--- for Mila, from the tomatoes left, and then, in the yard, Oskar's note to Ilya.
function more.on_the_way_up()
  if live_state(SEEDS) ~= 64 then
    lead.go "WillowHollow"
    for _ = 1, 3 do
      lead.make("tomato_seeds", 1)
      wait(1)
      if live_state(SEEDS) == 64 then break end
    end
    expect_live(SEEDS, 64)
  end
  lead.go "Millbrook"
  quest_talk("Mila", "conversation-mila-seeds-spring")
  expect_live(SEEDS, 4)
  lead.go "WorksYard"
  quest_talk("Ilya", "conversation-ilya-post")
  expect_live(POST, 4)
end

return more
