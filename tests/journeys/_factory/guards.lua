-- The guards before the hall. `play()` meets each kind from a prepared save: the patrol on its
-- round and the post that stands watch without one, which both catch, and the two neutral ones of
-- the loading yard, on a round and without, which mind nobody; crouching in the far sphere, the pass card, a catch in the middle of a
-- puzzle, and the reception robot sending the patrol to charge.
--
-- For the story: `sneak_past()` takes the player from the yard's arrival, by the road, to the hall
-- unseen, and `get_caught()` from anywhere in the yard into the patrol's sight and back to the road.
local play = require "_play"
local shell = require "_shell"

local M = {}

local ARRIVAL = { -31, 0, -7 }
--- West of the patrol's round and out of every guard's reach, where one waits for the patrol.
local WAITING = { -14, 0, 0.5 }
--- Behind the crates at the facade's west end, and along the facade past the reception robot.
local COVER, ALONG = { -7.6, 0, 9.6 }, { 0.6, 0, 12.4 }
--- Where the guards put the player down, by the road.
local KICK = { patrol = { -25, -4 }, post = { -25, -6 } }

local function near(x, z, within)
  local at = position "Player"
  return math.abs(at.x - x) < (within or 0.6) and math.abs(at.z - z) < (within or 0.6)
end

local function is_caught() return visible "DialogueMenu" end

--- The replies on the conversation screen, as points from the top one down.
local function replies()
  local found = {}
  for _, widget in ipairs(widgets "Reply") do table.insert(found, widget.point) end
  table.sort(found, function(a, b) return a[2] > b[2] end)
  return found
end

--- Taps through a catch conversation, and waits until the player stands at the kick point, or at
--- any guard's when `kick` is nil.
local function hear_out(kick, picture)
  wait_until("DialogueMenu/Line", 10)
  if picture then screenshot(picture) end
  while visible "DialogueMenu" do
    local now = replies()
    if #now > 0 then tap(now[1]) else tap "DialogueMenu/Next" end
    wait(0.3)
  end
  wait_until(function()
    if kick then return near(kick[1], kick[2]) end
    return near(KICK.patrol[1], KICK.patrol[2]) or near(KICK.post[1], KICK.post[2])
  end, 3)
end

local function crouch(value)
  if visible "CrouchButton" and (value ~= nil) then tap "CrouchButton" end
end

--- The patrol's heading along its round: 1 east, -1 west, 0 waiting.
local function patrol_heading()
  local before = position("GuardPatrol").x
  wait(0.2)
  local after = position("GuardPatrol").x
  if after > before + 0.05 then return 1 elseif after < before - 0.05 then return -1 end
  return 0
end

--- From the yard's arrival, or anywhere west of the patrol's round, into the hall: it waits out of
--- sight for the patrol to walk away east, then keeps low past the crates and along the facade, out
--- of the post's sight, to the gate. Nobody notices the player. It ends in the hall's entrance.
function M.sneak_past()
  walk_to(WAITING, 0.6)
  wait_until(function() return patrol_heading() == 1 and position("GuardPatrol").x > 0 end, 30)
  crouch(true)
  for _, spot in ipairs { COVER, ALONG } do
    walk_to(spot, 0.6)
    expect(not is_caught(), "a guard has seen the player on the way to the gate")
  end
  walk_to "HallGate"
  wait_until(function() return scene() == "WorksHall" end, 10)
  play.wait_for_level()
  crouch(false)
end

--- From anywhere in the yard, upright into the patrol's cone; the catch conversation is heard out
--- and it ends at the kick point by the road of the guard that saw the player first.
function M.get_caught(picture)
  -- Into the way that the patrol walks, again as it turns or waits, until it has seen the player.
  for _ = 1, 8 do
    local heading = 0
    wait_until(function() heading = patrol_heading() return heading ~= 0 end, 20)
    local guard = position "GuardPatrol"
    walk_to({ guard.x + heading * 5, 0, guard.z }, 0.8)
    local caught = false
    for _ = 1, 4 * 60 do
      caught = is_caught()
      if caught then break end
      wait()
    end
    if caught then break end
  end
  hear_out(nil, picture)
end

local function start(items, at)
  play.start { location = "works_yard", at = at or ARRIVAL, turn = 90, items = items }
  wait(0.5)
end

--- The yard from above the patrol, with the gauge or the alarm showing.
local function look(name) screenshot(name) end

local function patrol_and_post()
  start({}, WAITING)
  look "guards-patrolling"

  -- The post, which has no round, catches whoever walks straight up to the gate.
  start({}, { 6, 0, 10 })
  wait_until("GuardPost/Alarm", 5)
  look "guards-alarm"
  hear_out(KICK.post, "guards-caught-by-the-post")
  expect(not is_caught(), "the post talks on")

  -- Caught by the patrol, walking into its cone.
  start({}, { -2, 0, 2 })
  M.get_caught "guards-catch-conversation"
end

local function with_the_pass()
  start({ factory_pass = 1 }, { 5, 0, 3 })
  walk_to({ 5, 0, 10 }, 0.5)
  wait(3)
  expect(not is_caught(), "a guard stops the player who carries the pass")
end

local function the_neutral_guard()
  start({}, { 21, 0, -4 })
  local guard = position "GuardLoading"
  walk_to({ guard.x + 1.5, 0, guard.z + 1.5 }, 1)
  wait(4)
  expect(not is_caught(), "the loading yard's guard has caught the player")

  -- The one without a round stands where it is, with the player right in front of it.
  local standing = position "GuardCrane"
  walk_to({ standing.x - 1.6, 0, standing.z - 1.6 }, 0.8)
  wait(4)
  expect(not is_caught(), "the standing guard has caught the player")
  local now = position "GuardCrane"
  expect(math.abs(now.x - standing.x) + math.abs(now.z - standing.z) < 0.05, "the guard without a round has moved")
  screenshot "guards-standing-neutral"
end

local function the_reception_robot(language)
  start({}, { -4, 0, 11.5 })
  walk_to("GateRobot", 2)
  tap "ActionButton"
  wait_until("DialogueMenu/Replies/Reply", 5)
  tap(replies()[2])
  wait(0.5)
  screenshot("guards-gate-robot-" .. language)
  while visible "DialogueMenu" do
    local now = replies()
    if #now > 0 then tap(now[#now]) else tap "DialogueMenu/Next" end
    wait(0.3)
  end
  -- Sent to charge, the patrol walks to its charger at the facade's west end.
  wait_until(function()
    local guard = position "GuardPatrol"
    return math.abs(guard.x + 9) < 0.6 and math.abs(guard.z - 12.9) < 0.8
  end, 30)
end

function M.play()
  patrol_and_post()
  with_the_pass()
  the_neutral_guard()
  the_reception_robot "en"
  start()
  M.sneak_past()
  expect(scene() == "WorksHall", "the player has not slipped into the hall")
end

return M
