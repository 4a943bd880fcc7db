-- A new player's first moves, with the lessons that light up one control at a time: the quest box,
-- the stick, the camera and the action button in the bunker, then the rubbish, the bag and the
-- garden bed in the hollow. Only what a lesson lights up is touched while it shows, and a touch
-- anywhere else does nothing. Played in English, then in Russian, with a picture of every step.
local bunker = require "_bunker"
local garden = require "_garden"
local lesson = require "_lesson"
local quest_log = require "_quest_log"
local work = require "_work"

local function picture(language, name)
  screenshot(("first-moves-%s-%s"):format(language, name))
end

--- The step that shows holds back every touch but those on what it lights up.
local function expect_held_back(language)
  local before = lesson.hint()
  tap { 40, 540 } -- Far from anything that the first lessons light up.
  wait(0.3)
  expect(lesson.showing() and lesson.hint() == before, "a touch beside the lesson moved it on")
end

local function in_the_bunker(language)
  -- A new player each time.
  quit()
  os.remove(data_folder() .. "/Game.txt")
  bunker.arrive(language)

  lesson.expect()
  expect(visible "TutorialMenu/Ok", "the quest box is explained with an OK")
  picture(language, "1-quest-box")
  expect_held_back(language)
  lesson.answer()

  lesson.expect()
  picture(language, "2-stick")
  expect(not visible "TutorialMenu/Ok", "the stick has to be touched itself")
  expect_held_back(language)
  lesson.answer()

  lesson.expect()
  picture(language, "3-camera")
  lesson.answer()

  -- The lesson on the action button waits until there is something to use.
  wait(1)
  expect(not lesson.showing(), "the action button was pointed at with nothing in reach")
  walk_to "Locker1"
  lesson.expect()
  picture(language, "4-action")
  tap "ActionButton"
  wait_until "LootPanel/TakeAll"
  expect(not lesson.showing(), "the lesson went on showing after its last step")
  tap "LootPanel/TakeAll"

  -- The camera keeps the player in view in the other rooms too: backing into the lockers, under
  -- the ducts of the crawl way, and in the hall by the time machine.
  press "Joystick"
  move { "Joystick", 0, -150 }
  wait(0.8)
  release()
  wait(0.8)
  picture(language, "bunker-lockers")
  walk_to { 0, 0, 5.3 }
  wait(0.5)
  tap "CrouchButton"
  walk_to { 0, 0, 7 }
  wait(0.8)
  picture(language, "bunker-crawl-way")
  walk_to { 0, 0, 14 }
  walk_to { 4, 0, 20 }
  wait(0.8)
  picture(language, "bunker-hall")
end

--- The opening's quests up to `name`, which is followed.
local function opening_at(name)
  local quests = {}
  for _, each in ipairs { "Opening. Tools", "Opening. Into the past", "Opening. The yard", "Opening. A tree",
    "Opening. First harvest" } do
    if each == name then
      quests[each] = { state = "Active", Track = true }
      return quests
    end
    quests[each] = { state = "Success" }
  end
end

local function in_the_hollow(language)
  quest_log.start({}, opening_at "Opening. The yard", nil, language)
  walk_to "YardRubbish9"
  lesson.expect()
  picture(language, "5-rubbish")
  press "ActionButton"
  wait(0.3)
  expect(not lesson.showing(), "holding the action button did not end the lesson")
  wait_until(function() return not visible "YardRubbish9/Solid" end, 12)
  release()

  quest_log.start({ items = { wood = 2 } }, opening_at "Opening. A tree", nil, language)
  lesson.expect()
  picture(language, "6-bag")
  tap "InventoryButton"
  lesson.expect()
  picture(language, "7-bag-open")
  lesson.answer()
  expect(not lesson.showing(), "the bag's lesson went on")
  tap "InventoryMenu/Exit"

  quest_log.start({ items = { carrot_seeds = 4, water = 8 } }, opening_at "Opening. First harvest", nil, language)
  expect(not lesson.showing(), "the bed's lesson showed before the bed was opened")
  work.use "FirstBed"
  wait_until "GardenBedMenu/Water"
  lesson.expect()
  picture(language, "8-bed")
  lesson.answer()
  -- The next step lets the whole menu work, and waits for a crop to be chosen; the quest has
  -- chosen the carrot already.
  garden.choose(1, 4)
  lesson.expect()
  picture(language, "9-sow")
  garden.pour(4)
  expect(lesson.showing(), "pouring water ended the lesson on sowing")
  garden.plant()
  wait(0.3)
  expect(not lesson.showing(), "sowing did not end the bed's lesson")
end

for _, language in ipairs { "en", "ru" } do
  in_the_bunker(language)
  in_the_hollow(language)
end
