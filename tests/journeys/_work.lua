-- Small steps of work on the land. Things go by their node names.
local lesson = require "_lesson"
local play = require "_play"

local work = {}

local LONGEST_JOB = 12

--- Takes a gift that has come up meanwhile, such as the loaf that the first lack of energy brings.
local function take_what_came()
  if not visible "RewardMenu/Collect" then return end
  tap "RewardMenu/Collect"
  wait_until(function() return not visible "RewardMenu" end, 3)
end

--- Whether that one of `usables()` still stands where it stood.
function work.stands(thing)
  for _, usable in ipairs(usables()) do
    if usable.kind == thing.kind and math.abs(usable.x - thing.x) < 0.3 and math.abs(usable.z - thing.z) < 0.3 then
      return true
    end
  end
  return false
end

--- Walks up to a thing, and taps the action button.
function work.use(name)
  take_what_came()
  lesson.clear_the_way()
  -- The tap that answers a lesson on the action button may have used it already, and opened its menu.
  if not visible "Joystick" then return end
  walk_to(name)
  wait(0.5)
  tap "ActionButton"
end

--- Walks up to a thing, and holds the action button until it is picked up, felled or broken.
--- `meanwhile` runs with the button down.
function work.clear(name, meanwhile)
  take_what_came()
  lesson.clear_the_way()
  -- The tap that answers a lesson on the action button may have cleared it away already.
  if not visible(name) then return end
  walk_to(name)
  wait(0.5)
  press "ActionButton"
  if meanwhile then meanwhile() end
  wait_until(function() return not visible(name .. "/Solid") end, LONGEST_JOB)
  release()
  wait(0.3)
end

--- Clears all the rubbish of Willow Hollow's yard, by a short way round. It takes both tools.
function work.clear_yard()
  for _, number in ipairs { 9, 10, 1, 3, 5, 8, 4, 7, 6, 2 } do work.clear("YardRubbish" .. number) end
end

--- Drags the camera round until it looks along +Z.
function work.look_north()
  while true do
    local player, camera = position "Player", position "PlayerCamera"
    local yaw = math.deg(math.atan(player.x - camera.x, player.z - camera.z))
    if math.abs(yaw) < 8 then return end
    drag({ "CameraPad", 0, 0 }, { "CameraPad", yaw > 0 and -40 or 40, 0 }, 0.1)
    wait(0.3)
  end
end

--- The saved mean of a zone's ground and air pollution, from 0 to 1.
function work.pollution(zone)
  wait(2.5)
  local saved = play.saved_zone(zone)
  return (saved.GroundPollution + saved.AirPollution) / 2
end

--- Where the pond's berry bushes grow, in two clusters: south of the pond and north of it. The
--- first ones have names of their own, but those that grow back, or come back with a save, take
--- the kind's name, so a ripe bush is found by its kind.
local BUSH_SPOTS = { { -20, 0, -16 }, { -14, 0, 15 } }
local RIPE_BUSHES = { "Bush1/Ripe", "Bush2/Ripe", "Bush3/Ripe", "Bush4/Ripe", "BerryBush/Ripe" }

local function ripe_bush()
  for _, path in ipairs(RIPE_BUSHES) do
    if visible(path) then return path end
  end
end

--- Picks up to `most` of the pond's ripe berry bushes, one by one; each cluster is looked at from
--- near by. Gives how many were picked.
function work.pick_berries(most)
  local picked = 0
  for _, spot in ipairs(BUSH_SPOTS) do
    if picked >= most then break end
    take_what_came()
    lesson.clear_the_way()
    pcall(walk_to, spot, 3)
    wait(0.5)
    for _ = 1, 5 do
      local path = picked < most and ripe_bush()
      if not path then break end
      local at = position(path)
      -- Up to the bush, not into it: the action button walks the rest of the way. A bush in the
      -- way of another stops the walk short, which is near enough.
      pcall(walk_to, { at.x, at.y, at.z }, 1.3)
      wait(0.5)
      -- A gift that came up meanwhile, such as a loaf, covers the button.
      take_what_came()
      lesson.clear_the_way()
      wait(0.3)
      if not visible "ActionButton" then break end
      press "ActionButton"
      -- A picked bush sinks into the ground and goes; then another may be the first that is ripe.
      for _ = 1, LONGEST_JOB * 10 do
        if not visible(path) then break end
        local now = position(path)
        if math.abs(now.x - at.x) + math.abs(now.y - at.y) + math.abs(now.z - at.z) > 0.2 then break end
        wait(0.1)
      end
      release()
      wait(0.3)
      picked = picked + 1
    end
  end
  return picked
end

return work
