-- The trash robots in the Works' yard. A storage of the hall overflows while the player waits outside:
-- the robots come out by the loading yard a few seconds apart, roll to free drop points, tip a pile
-- each and roll back in. A pile that is cleared frees its point for the next robot, and after a
-- restart no robot is left, while the piles are.
local play = require "_play"
local machines = require "_factory/machines"

local places = require("_content").places "works_yard"

local M = {}

local LONGEST_TRIP = 60 -- Seconds from the first robot out to the last one back in.
local PILE_REACH = 1 -- How near to a drop point a pile lies, along the ground.
local LONGEST_CLEARING = 20
local SLAG_SKIP = 2 -- The storage whose overflow sends the robots.

--- The robots are named by their number since the yard was entered: the last one back in.
local last_robot = 0

local function robot(number) return "TrashRobot" .. number end

--- The drop point that a spot lies on, or nil.
local function drop_at(x, z)
  for i, spot in ipairs(places.robot_drops) do
    if math.abs(spot[1] - x) < PILE_REACH and math.abs(spot[2] - z) < PILE_REACH then return i end
  end
end

--- What lies on the drop points and can be used: { name, x, y, z, drop } for each.
function M.piles()
  local piles = {}
  for _, usable in ipairs(usables()) do
    local drop = drop_at(usable.x, usable.z)
    if drop then
      usable.drop = drop
      table.insert(piles, usable)
    end
  end
  return piles
end

--- Waits in the yard until `count` more robots have come out, tipped their piles and gone back in.
--- Gives the seconds at which each came out, from the first. It needs the player in the yard, and
--- the factory sending robots meanwhile, as an overflow does.
function M.wait_for_robots(count)
  local first, came, elapsed = last_robot + 1, {}, 0
  local function out(number) return visible(robot(number)) end
  local function all_back()
    for number = first, first + count - 1 do
      if out(number) then return false end
    end
    return true
  end
  while #came < count or not all_back() do
    -- The first robot of a scene that has been entered anew, or restarted: the numbers begin again.
    if first > 1 and out(1) then first, came = 1, {} end
    for number = first + #came, first + count - 1 do
      if out(number) and not came[number - first + 1] then came[number - first + 1] = elapsed end
    end
    expect(elapsed < LONGEST_TRIP, ("only %d of %d robots came out and went back in"):format(#came, count))
    wait(0.1)
    elapsed = elapsed + 0.1
  end
  last_robot = first + count - 1
  local since = {}
  for i, time in ipairs(came) do since[i] = time - came[1] end
  return since
end

--- Clears every pile that the robots have tipped on the drop points, by hand. It needs the player
--- in the yard, and leaves them by the last pile.
function M.clean_piles()
  for _ = 1, #places.robot_drops do
    local pile = M.piles()[1]
    if not pile then return end
    walk_to({ pile.x, pile.y, pile.z }, 1.2)
    wait(0.5)
    press "ActionButton"
    wait_until(function()
      for _, other in ipairs(M.piles()) do
        if other.drop == pile.drop then return false end
      end
      return true
    end, LONGEST_CLEARING)
    release()
    wait(0.3)
  end
  expect(#M.piles() == 0, "a pile is left on a drop point")
end

--- The number of drop points that have a pile in the save.
local function saved_piles()
  local count = 0
  for _, record in ipairs(play.saved_location().objects) do
    if record.GlobalID:find("^TRASH_") and drop_at(record.Position.x, record.Position.z) then count = count + 1 end
  end
  return count
end

function M.play()
  -- The overflow is the machines' step; until it is there, there is nothing to send the robots.
  if not machines.fill_storage_until_overflow then return end

  -- The hall's main room is complete and its computer on, so the line runs; its slag skip, whose
  -- waste is the ground's and so brings the robots, overflows while the player waits in the yard.
  -- The yard has room for the waste: a yard at its maximum would reset the factory. The player
  -- carries the pass, so that the guards let them wait by the gate.
  play.start { location = "works_hall", items = { factory_pass = 1 }, objects = {
    { GlobalID = "STATIC_SCENE_30", TypeObject = 10, IsCompletely = true },
    { GlobalID = "STATIC_SCENE_31", TypeObject = 16, IsStart = true },
  }, places = { { location = "works_yard", pollution = 0.5 } } }
  machines.fill_storage_until_overflow(SLAG_SKIP)
  expect_equal(scene(), "WorksYard")

  -- The first may have come out before the overflow was seen, so only the last gap has a floor.
  local came = M.wait_for_robots(3)
  for i = 2, #came do
    local gap = came[i] - came[i - 1]
    expect(gap <= 4.2 and (i < #came or gap >= 1.9), ("robot %d came %.1f s after the one before"):format(i, gap))
  end
  wait(2.5)
  local piles = M.piles()
  expect_equal(#piles, 3)
  expect_equal(saved_piles(), 3)
  screenshot "yard-robot-piles"

  -- A cleared pile frees its point: the next overflow tips there again.
  M.clean_piles()
  wait(2.5)
  expect_equal(saved_piles(), 0)
  machines.fill_storage_until_overflow(SLAG_SKIP)
  M.wait_for_robots(3)
  expect_equal(#M.piles(), 3)

  -- A restart brings no robot back, and keeps the piles.
  play.resume { after = 5 }
  expect_equal(scene(), "WorksYard")
  expect(not visible(robot(1)), "a robot is out after the restart")
  wait(2.5)
  expect_equal(#M.piles(), 3)
end

return M
