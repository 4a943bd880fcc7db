-- The third errands of Mila, Vera and Pip on the road, for the town's harvest supper, in the last
-- chapter once each person's second chain is done: Mila's pumpkins, grown at home from the stall's
-- seeds with a little grow mix, while the kiln is upgraded for soup with bricks fired from the
-- grove's stone, or the mine's, and scrap from the skip; a pumpkin for Pip's lantern, and his
-- riddle for Vera; then pumpkin soup from the kiln, for Mila's supper and for Oskar, who has a
-- cold, and his word back to Vera. Each talk is read through with a picture of every line. The
-- player is signed in by now, so the guest's save tells nothing of the bag: the quest log and the
-- bag's screen tell it all.
local craft = require "_craft"
local garden = require "_garden"
local lead = require "_story/_lead"
local people = require "_people"
local picker = require "_picker"
local play = require "_play"
local quest_log = require "_quest_log"
local wood = require "_story/wood"

local third = {}

local PUMPKINS, SOUP = "Mila. Pumpkins for the supper", "Mila. Soup for the supper"
local JAR, MEND = "Vera. A jar for the mill", "Vera. On the mend"
local LANTERN, RIDDLE = "Pip. A pumpkin lantern", "Pip. A riddle for Vera"
local ACTIVE, DONE, WAITING = 2, 4, 64

local BED, PUMPKIN_CROP, CARROT_CROP = "FirstBed", 4, 1
--- Three stages of two minutes, halved by the grow mix, and slack for the soil.
local PUMPKIN_SECONDS = 480
--- A carrot's three stages of twenty seconds, and slack.
local CARROT_SECONDS = 120
--- Each plant gives two or three: three for Mila, one for Pip, and one for each soup.
local PLANTS = 4
--- As much as the first bed holds, and how often it is topped up while its plants grow.
local BED_WATER, TOP_UP_SECONDS = 20, 30
--- The kiln's upgrade, and the soups for Mila and Oskar.
local BRICKS, SCRAP, SOUPS = 6, 4, 3

--- The quest log's state of one of these, by its name there: 2 under way, 4 done, 64 to hand in.
local state = quest_log.live_state
local expect_state = quest_log.expect_live_state

local held = lead.held

--- Wood for the kiln's fire, felled in the hollow as the story's wood does it, which counts the
--- bag by the save: here the bag's screen counts it in its place.
local WOOD = 60
local function gather_wood(wanted)
  local by_save = play.held
  play.held = function(item)
    if item == WOOD then return held "Wood" end
    return by_save(item)
  end
  local ok, failure = pcall(wood.gather, wanted)
  play.held = by_save
  if not ok then error(failure, 0) end
end

local quest_talk = people.hear_quests

local function talk_to_pip(picture) return people.hear("Pip", picture) end

local talk_until = people.talk_until

--- Buys so many of an offer at the stall in town.
local function buy(offer, count)
  craft.open "Trader"
  craft.trade(offer, count)
  wait(1)
  craft.close()
  lead.settle(1)
end

--- Picks what ripens in the first bed, as a player does: at the bed, the action button picks a
--- ripe plant within reach, and opens the bed's menu while none is ripe. Until the first is picked,
--- the bed is topped up with water from the pump now and then, as it drinks; once one is, the rest
--- are picked until only the menu comes. Gives how many were picked.
local function pick(seconds)
  local picked, waited = 0, 0
  while waited <= seconds do
    walk_to(BED)
    wait(0.5)
    tap "ActionButton"
    wait(1.6)
    if not visible "GardenBedMenu/Exit" then
      picked = picked + 1
      lead.settle(0.5)
    elseif picked > 0 then
      garden.close()
      break
    else
      local lacking = BED_WATER - garden.water()
      garden.close()
      if lacking > 0 then
        garden.draw_water((lacking + 3) // 4)
        walk_to(BED)
        wait(0.5)
        tap "ActionButton"
        wait(1.6)
        -- Something may have ripened on the way from the pump, and been picked.
        if visible "GardenBedMenu/Exit" then
          garden.pour(lacking)
          garden.close()
        else
          picked = picked + 1
        end
      end
      if picked == 0 then
        wait(TOP_UP_SECONDS)
        waited = waited + TOP_UP_SECONDS
      end
    end
  end
  lead.settle(1)
  expect(picked > 0, "nothing ripens in the first bed")
  return picked
end

--- Puts one of the fertilizer of that English name into the open bed, out of those that the bag
--- holds.
local function feed(english)
  local name = lead.say(english, "Items")
  tap "GardenBedMenu/Fertilizer/Cell1"
  wait_until("ItemPicker/Cell1", 2)
  local fed = picker.put("ItemPicker", "HowMany", name, 1)
  expect(fed, "the bag holds no " .. english .. " for the bed")
end

local usable = garden.usable

--- Sows so many of a crop in the first bed, watered for the whole of their growing, and fed with
--- that fertilizer if one is named.
local function sow(crop, plants, water, fertilize)
  -- The quest box's errand may have led the player to the bed, and opened it, already.
  if visible "GardenBedMenu/Exit" then garden.close() end
  garden.open(BED)
  local lacking = math.max(0, water - garden.water())
  garden.close()
  garden.draw_water((lacking + 3) // 4)
  garden.open(BED)
  garden.pour(lacking)
  if fertilize then feed(fertilize) end
  if visible("GardenBedMenu/Crop" .. crop) then tap("GardenBedMenu/Crop" .. crop) end
  wait(0.3)
  -- A quest that asks for the crop may have chosen it already, for as many as it asks.
  while usable "Fewer" do tap "GardenBedMenu/Fewer" end
  for _ = 2, plants do tap "GardenBedMenu/More" end
  wait(0.3)
  screenshot("bed-" .. crop)
  expect(visible "GardenBedMenu/Grow", "the first bed will not sow " .. plants)
  garden.plant()
  lead.settle(1)
end

--- Fires so many of a recipe in the kiln, with wood on the fire, and takes them as they are done,
--- until `made()` says that they are all in hand. At most `fuel` pieces go on the fire, if given,
--- as for charcoal, which is made of the wood too.
local function fire(recipe, count, made, seconds, fuel)
  craft.open "Kiln"
  tap "CraftMenu/Fuel1"
  tap "FuelPicker/Cell1"
  wait_until "FuelPicker/HowMany/Add"
  -- What the kiln handed over as it opened may close a quest, whose reward comes up over the menu.
  wait(0.5)
  while visible "RewardMenu/Collect" do
    tap "RewardMenu/Collect"
    wait(0.5)
  end
  for _ = 1, fuel and 25 or 0 do
    if tonumber(text("FuelPicker/HowMany/Amount"):match "%d+") <= fuel then break end
    tap "FuelPicker/HowMany/Minus"
  end
  -- A reward that has come up meanwhile covers the picker.
  if visible "RewardMenu/Collect" then
    tap "RewardMenu/Collect"
    wait_until(function() return not visible "RewardMenu" end, 3)
  end
  tap "FuelPicker/HowMany/Add"
  wait(0.3)
  craft.choose(recipe, count)
  screenshot("kiln-" .. recipe)
  tap "CraftMenu/Create"
  wait(0.5)
  if visible "CraftMenu/Exit" then craft.close() end
  lead.settle(1)
  for _ = 1, seconds // 5 do
    wait(5)
    craft.take_from "Kiln"
    lead.settle(1)
    if made() then return end
  end
  expect(false, "the kiln has fired no " .. count .. " " .. recipe)
end

--- The kiln burns hotter for soup: six bricks, fired from the grove's stone, and four pieces of
--- scrap from the skip. One that is upgraded already, for the forge's sake, is left as it is.
local function upgrade_the_kiln()
  craft.open "Kiln"
  local upgraded = not visible "CraftMenu/Upgrade"
  craft.close()
  lead.settle(1)
  if upgraded then return end
  local bricks = math.max(0, BRICKS - held "Brick")
  if bricks > 0 then
    lead.stone(2 * bricks, "mine-stone")
    local before = held "Brick"
    fire("brick", bricks, function() return held "Brick" >= before + bricks end, 240)
  end
  lead.scrap(SCRAP)
  craft.open "Kiln"
  tap "CraftMenu/Upgrade"
  wait_until("UpgradeMenu/Confirm", 3)
  screenshot "kiln-upgrade"
  tap "UpgradeMenu/Confirm"
  wait(1)
  if visible "CraftMenu/Exit" then craft.close() end
  lead.settle(1)
end

--- The last chapter, once the second errands are done: the three ask in town, the pumpkins grow at
--- home while the kiln is upgraded, Pip gets his pumpkin and Mila hers, and she asks for soup; it
--- cooks at home while the jar goes to Oskar; and back in town the soup is for Mila, and the news of
--- Oskar and Pip's riddle for Vera.
function third.harvest_supper(chapter_title)
  lead.go "Millbrook"
  quest_talk("Mila", "conversation-mila-supper")
  expect_state(PUMPKINS, ACTIVE)
  talk_to_pip "conversation-pip-lantern"
  expect_state(LANTERN, ACTIVE)
  quest_talk("Vera", "conversation-vera-jar")
  -- It waits for Oskar at once if the bag holds the soup that Mila gave for the carrots.
  expect(state(JAR) == ACTIVE or state(JAR) == WAITING, "Vera asks for no jar")

  buy("sells_pumpkin_seeds", PLANTS)
  buy("sells_grow_mix", 1)
  lead.go "WillowHollow"
  lead.follow_errand("Pumpkins for the supper", "box-pumpkins")
  sow(PUMPKIN_CROP, PLANTS, BED_WATER, "Grow mix")

  -- While they grow: the kiln, and the jar to Oskar if the bag holds the soup already. Its fire
  -- wants some ten pieces of wood, for the bricks and the soups.
  gather_wood(10)
  upgrade_the_kiln()
  if state(JAR) == WAITING then talk_until("Oskar", "conversation-oskar-jar", JAR, DONE) end
  pick(PUMPKIN_SECONDS)
  local pumpkins = held "Pumpkin"
  log(("held: %d pumpkins, %d carrots"):format(pumpkins, held "Carrot"))
  expect(pumpkins >= 6, "four pumpkin plants give only " .. pumpkins)
  expect_state(PUMPKINS, WAITING)
  expect_state(LANTERN, WAITING)

  -- Carrots for the soup, grown in the bed that the pumpkins left, while the town is visited.
  local soups = state(JAR) == DONE and SOUPS - 1 or SOUPS
  local carrots = soups - held "Carrot"
  if carrots > 0 then
    if held "Carrot seeds" < 1 then
      lead.go "Millbrook"
      buy("sells_carrot_seeds", 1)
      lead.go "WillowHollow"
    end
    sow(CARROT_CROP, 1, 8)
  end

  lead.go "Millbrook"
  quest_talk("Mila", "conversation-mila-pumpkins")
  expect_state(PUMPKINS, DONE)
  expect(state(SOUP) == ACTIVE or state(SOUP) == WAITING, "Mila asks for no soup")
  lead.follow_errand("Soup for the supper", "box-soup")
  talk_to_pip "conversation-pip-riddle"
  expect_state(LANTERN, DONE)
  expect_state(RIDDLE, WAITING)
  talk_until("Vera", "conversation-vera-riddle", RIDDLE, DONE)

  lead.go "WillowHollow"
  if carrots > 0 then pick(CARROT_SECONDS) end
  -- Each soup takes two of water, from the pump.
  garden.draw_water(2)
  -- Soup is food, which goes to the quick slots rather than the bag: the errands that ask for it
  -- say when it is in hand. The first goes to Oskar while it is hot, if he has had none yet.
  fire("soup", soups, function()
    if state(JAR) == WAITING then talk_until("Oskar", "conversation-oskar-jar", JAR, DONE) end
    return state(JAR) == DONE and state(SOUP) == WAITING
  end, 60 * soups + 60)
  expect_state(SOUP, WAITING)
  -- Oskar's word went to Vera with the riddle if the jar went to him before.
  expect(state(MEND) == WAITING or state(MEND) == DONE, "Oskar sends no word to Vera")

  lead.go "Millbrook"
  talk_until("Mila", "conversation-mila-soup", SOUP, DONE)
  talk_until("Vera", "conversation-vera-mend", MEND, DONE)
  lead.follow(chapter_title)
end

--- What the later errands of the road share with these.
third.gather_wood, third.fire, third.sow, third.pick, third.buy = gather_wood, fire, sow, pick, buy

return third
