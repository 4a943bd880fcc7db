-- Working the build menu at home. Kinds go by their names in content, and spots are whole { x, z }.
local build = {}

--- The catalogue: each tab's cards.
local TABS = {
  { "garden_bed", "large_garden_bed", "well" },
  { "workbench", "kiln", "chest" },
  { "soil_cleaner", "water_cleaner", "air_cleaner" },
}
local STICK, STICK_RANGE = "BuildMenu/BuildStick", 90
local BRAKING_DISTANCE = 2.5 -- A thumb takes a moment to move, and would overshoot.

--- Walks to a spot of the building plot, and opens the menu.
function build.open(spot)
  walk_to { spot[1], 0, spot[2] }
  wait_until "BuildButton"
  tap "BuildButton"
  wait_until "BuildMenu/Browse"
  wait(0.5)
end

function build.close() tap "BuildMenu/Exit" end

--- Opens the catalogue and selects a kind. Gives the path of its card.
function build.choose(kind)
  tap "BuildMenu/Browse"
  for tab, kinds in ipairs(TABS) do
    for card, name in ipairs(kinds) do
      if name == kind then
        tap("BuildMenu/Tab" .. tab)
        wait(0.1)
        tap("BuildMenu/Card" .. card)
        wait(0.1)
        return "BuildMenu/Card" .. card
      end
    end
  end
  error("the catalogue has no " .. kind, 2)
end

--- Takes the selected kind out of the catalogue.
function build.take()
  tap "BuildMenu/Place"
  wait_until "BuildMenu/Accept"
end

--- Steers the moving building to a spot. The camera looks along +Z.
function build.steer(spot)
  -- A building stands at its marker's place cut towards zero, so aim a little beyond the spot.
  local function way(axis, goal) return goal + (goal < 0 and -0.3 or 0.3) - position "BuildMarker"[axis] end
  local function tilt(distance) return math.max(-1, math.min(1, distance / BRAKING_DISTANCE)) * STICK_RANGE end

  press(STICK)
  wait_until(function()
    local x, z = way("x", spot[1]), way("z", spot[2])
    move { STICK, tilt(x), tilt(z) }
    return math.abs(x) < 0.2 and math.abs(z) < 0.2
  end, 10)
  release()
  wait()
end

--- Steers it there, gives it some quarter turns and accepts.
function build.set_down(spot, turns)
  build.steer(spot)
  for _ = 1, turns or 0 do tap "BuildMenu/Rotate" end
  tap "BuildMenu/Accept"
  wait(0.3)
  expect(not visible "BuildMenu/Accept", "the spot is taken")
end

--- All of it: from the HUD to a construction site, and back.
function build.place(kind, spot, turns)
  build.open { spot[1], spot[2] - 3 }
  build.choose(kind)
  build.take()
  build.set_down(spot, turns)
end

--- Taps a standing building, by its node's name.
function build.pick_up(name)
  tap(name .. "/Solid")
  wait_until "BuildMenu/Accept"
end

--- Puts the moving building into the basket.
function build.store()
  tap "BuildMenu/Store"
  tap "MessagePanel/Yes"
  wait(0.1)
end

return build
