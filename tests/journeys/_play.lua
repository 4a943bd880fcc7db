-- Getting into a location from a prepared save.
--
--   play.start { location = "millbrook", at = { 3, 0, 5 }, turn = 90, time_of_day = "19:00",
--                pollution = 0, zones = { Pond = 1 }, items = { wood = 3, gold = 50 }, equipment = { "axe" } }
--
-- All of it may be left out; `SaveSketch` in tools/support/prepared_save.h has the fields.
local shell = require "_shell"

local play = {}

--- Waits until the loading screen has lifted from a location.
function play.wait_for_level()
  wait_until(function() return scene() ~= "LoadingScene" and not visible "LoadingMenu" end)
end

--- From launch into the saved location. A guest's first one offers to sign in, which is declined.
function play.enter()
  shell.enter()
  play.wait_for_level()
  wait(1.5)
  if visible "AuthGameplayMenu/Close" then tap "AuthGameplayMenu/Close" end
end

--- Quits the game if it runs, and begins anew from that save.
function play.start(given)
  local sketch = {}
  for field, value in pairs(given) do sketch[field] = value end
  sketch.time_of_day = nil

  quit()
  start { save = make_save(sketch), time_of_day = given.time_of_day or "13:00" }
  play.enter()
end

--- Quits, lets `after` seconds pass, and comes back.
function play.resume(settings)
  restart(settings)
  play.enter()
end

local function find(list, field, value)
  for _, entry in ipairs(list) do
    if entry[field] == value then return entry end
  end
end

--- What the save holds of the player's location: `objects` and `zones`.
function play.saved_location()
  local saved = save()
  return find(saved.locations.data, "locationID", saved.player.locationID.value)
end

function play.saved_object(global_id) return find(play.saved_location().objects, "GlobalID", global_id) end

function play.saved_zone(name_key) return find(play.saved_location().zones, "NameKey", name_key) end

--- How many of an item, by its id, the player holds in all their inventories, once the last change
--- has been saved.
function play.held(item)
  wait(2.5)
  local total = 0
  for _, list in pairs(save().inventory) do
    for _, stack in ipairs(type_of(list) == "table" and list.data or {}) do
      if stack.id == item then total = total + stack.count end
    end
  end
  return total
end

--- Drags the camera round until it looks along that yaw.
function play.look_along(wanted)
  for _ = 1, 40 do
    local player, camera = position "Player", position "PlayerCamera"
    local yaw = math.deg(math.atan(player.x - camera.x, player.z - camera.z))
    local off = (yaw - wanted + 540) % 360 - 180
    if math.abs(off) < 10 then return end
    drag({ "CameraPad", 0, 0 }, { "CameraPad", off > 0 and -40 or 40, 0 }, 0.1)
    wait(0.3)
  end
end

return play
