-- The garden zone's plots, from a prepared save: their plants come back into their own cells after
-- a restart, half grown, and an hour later ripe, while the plots' water burns by the device's clock.
-- The farm's level (the order board's) sets how many plots the zone takes.
local play = require "_play"
local plots = require "_plots"

local PLOT, CROPS = 311, { Carrot = 300, Wheat = 301, Tomato = 302, Pumpkin = 303 }
local WATER, RESOURCES = 50, 2
local BOARD = "STATIC_SCENE_90"
local SOIL_HEIGHT = 0.1
local HOUR = 3600

local function stack(id, type, count) return { id = id, type = type, count = count, lifetime = "", additiveItems = {} } end

-- Two plots on corners of the level's grid. The first grows a crop of each kind, one to a cell and
-- each halfway; the second is watered and empty.
local SOWN, BARE = { x = 21, z = -5 }, { x = 25, z = -5 }
local CELLS = {
  Carrot = { -0.5, -0.5, half = 30, stage = "Young" },
  Wheat = { -0.5, 0.5, half = 60, stage = "Young" },
  Tomato = { 0.5, -0.5, half = 90, stage = "Young" },
  Pumpkin = { 0.5, 0.5, half = 180, stage = "Young" },
}

local function plot(id, at)
  return { TypeObject = 3, GlobalID = id, ObjectID = PLOT, Position = { at.x, 0, at.z }, CurrentWater = 0.5,
    Water = { stack(WATER, RESOURCES, 10) } }
end

local function farm(level)
  local objects = {
    plot("BUILD_PLAYER_1100", SOWN), plot("BUILD_PLAYER_1101", BARE),
    { TypeObject = 5, GlobalID = BOARD, ObjectID = -1, Level = level, Inventory = { stack(1, 128, 1) } },
  }
  local number = 1100
  for crop, cell in pairs(CELLS) do
    number = number + 1
    table.insert(objects, { TypeObject = 6, GlobalID = "GROW_" .. number, ObjectID = CROPS[crop],
      Position = { SOWN.x + cell[1], SOIL_HEIGHT, SOWN.z + cell[2] }, CurrentTime = cell.half })
  end
  return objects
end

--- Each plant stands in the middle of its own cell, at the given stage.
local function expect_plants(stage_of)
  for crop, cell in pairs(CELLS) do
    local at = position(crop)
    expect(math.abs(at.x - (SOWN.x + cell[1])) < 0.05 and math.abs(at.z - (SOWN.z + cell[2])) < 0.05,
      crop .. " stands in its own cell")
    local stage = stage_of(crop, cell)
    expect(visible(crop .. "/Plant/" .. stage), crop .. " is at the stage " .. stage)
  end
end

local function water_left(id) return play.saved_object(id).Water[1].count end

local LOOKOUT = { 23, 0, -10.5 }
play.start { at = LOOKOUT, turn = 0, pollution = 0, objects = farm(0) }
wait(2)
expect_plants(function(_, cell) return cell.stage end)
screenshot "garden-zone-half-grown"

-- A restart: a few seconds of play later, the same plants again, each in its place.
wait(5)
play.resume { after = 5 }
wait(2)
expect_plants(function(crop)
  -- The carrot's and the wheat's second stage end soonest: past them, both have moved on.
  if crop == "Carrot" or crop == "Wheat" then return visible(crop .. "/Plant/Budding") and "Budding" or "Young" end
  return "Young"
end)
expect_equal(water_left "BUILD_PLAYER_1101", 10)

-- An hour later everything is ripe, and the plot that grows has drunk its water meanwhile; the
-- empty one has kept all of its own.
play.resume { after = HOUR }
wait(2)
expect_plants(function() return "Ripe" end)
wait(1.5)
expect_equal(water_left "BUILD_PLAYER_1100", 0)
expect_equal(water_left "BUILD_PLAYER_1101", 10)
screenshot "garden-zone-ripe"

-- The zone is a garden: its build menu offers the garden, and the farm's level sets the plot limit.
-- The garden menu shows the plots against that limit.
local LIMITS = { [0] = 2, [1] = 4 }
for level = 0, 1 do
  play.start { at = LOOKOUT, turn = 0, pollution = 0, objects = farm(level) }
  walk_to({ 23, 0, -2 }, 0.5)
  wait_until("BuildButton", 5)
  tap "BuildButton"
  wait_until("BuildMenu/Garden", 5)
  tap "BuildMenu/Garden"
  wait(1.5)
  expect_equal(plots.counter(), "2/" .. LIMITS[level])
  -- A third plot, between the two: beyond the first level's limit, the farm has to grow first.
  plots.choose "Shovel"
  if level == 0 then
    tap(plots.FIRST)
    wait_until("MessagePanel/Text", 3)
    tap "MessagePanel/Exit"
    wait(0.3)
    expect_equal(plots.counter(), "2/2")
  else
    plots.dig(plots.FIRST)
    expect_equal(plots.counter(), "3/4")
  end
end
