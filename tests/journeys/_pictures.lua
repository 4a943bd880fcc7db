-- The pictures of the README, for scripts/retake-pictures.
local farm = require "_built_farm"
local garden = require "_garden"
local people = require "_people"
local pipe = require "_puzzles/pipe"
local play = require "_play"
local plots = require "_plots"
local quest_log = require "_quest_log"
local shell = require "_shell"
local view = require "_view"

start { quality = 2 }
shell.reach_menu()
wait(2)
screenshot "main-menu"

for _, state in ipairs { "polluted", "clean" } do
  local pollution = state == "clean" and 0 or 1
  play.start { at = view.at, turn = view.turn, pollution = pollution, items = { gold = 40, crystal = 5, ticket = 2 } }
  wait(1)
  screenshot("hollow-" .. state)
end

play.start { at = { -4.6, 0, -17 }, turn = 355, pollution = 0, objects = farm,
  items = { gold = 340, crystal = 5, ticket = 2, water = 14, compost = 6, carrot_seeds = 6 } }
wait(3)
screenshot "farm"

garden.open "FirstBed"
garden.pour(14)
garden.fertilize()
garden.choose(1, 4)
garden.plant()
wait(34)
garden.open "FirstBed"
wait(1)
screenshot "farm-menu"

-- Pixel, the drone, points the way across the yard as the player finds it.
quest_log.start({ at = { 7, 0, -21 }, turn = 90, pollution = 1 }, {
  ["Opening. Tools"] = { state = "Success", Track = false },
  ["Opening. Into the past"] = { state = "Success", Track = false },
  ["Opening. The yard"] = { state = "Active", Track = true },
})
wait_until("Dron/PathLine", 10)
wait(2)
screenshot "drone"

-- Mila, by Millbrook's square, in a chat.
play.start { location = "millbrook", pollution = 0 }
people.use "Mila"
tap "NPCMenu/Talk"
wait_until("DialogueMenu/Line", 5)
wait(3) -- Until her greeting's bubbles have gone.
screenshot "conversation"
people.converse()

-- The garden zone at home from above, each of its plots grown.
local function stack(id, type, count) return { id = id, type = type, count = count, lifetime = "", additiveItems = {} } end
local garden_zone = {}
for index, at in ipairs { { 21, -5 }, { 25, -5 } } do
  table.insert(garden_zone, { TypeObject = 3, GlobalID = "BUILD_PLAYER_" .. (1099 + index), ObjectID = 311,
    Position = { at[1], 0, at[2] }, CurrentWater = 0.8, Water = { stack(50, 2, 10) } })
end
for index, crop in ipairs {
  { 300, -0.5, -0.5, 60 }, { 301, -0.5, 0.5, 200 }, { 302, 0.5, -0.5, 200 }, { 303, 0.5, 0.5, 400 },
  { 302, 3.5, -0.5, 40 }, { 300, 3.5, 0.5, 200 }, { 303, 4.5, -0.5, 120 }, { 301, 4.5, 0.5, 90 },
} do
  table.insert(garden_zone, { TypeObject = 6, GlobalID = "GROW_" .. (1100 + index), ObjectID = crop[1],
    Position = { 21 + crop[2], 0.1, -5 + crop[3] }, CurrentTime = crop[4] })
end
quest_log.start({ at = { 23, 0, -7 }, pollution = 0, objects = garden_zone,
  items = { carrot_seeds = 6, water = 20, compost = 2, crystal = 30 } }, { ["Mila. Little plots"] = { state = "Success" } })
plots.open { 23, 0, -3 }
screenshot "garden-zone"

-- The Works' hall, and a pipe board in play.
play.start { location = "works_hall", objects = {
  { GlobalID = "STATIC_SCENE_32", ObjectID = -1, TypeObject = 9, IsFinished = true },
  { GlobalID = "STATIC_SCENE_12", ObjectID = -1, TypeObject = 8, IsFinished = true },
} }
wait(2)
screenshot "works-hall"
pipe.use "pipe_large"
screenshot "works-puzzle"
