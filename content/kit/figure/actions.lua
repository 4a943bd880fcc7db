-- All that a person does on the spot. The words of a pose are in pose.lua.

local pose = require "pose"
local with, keyed = pose.with, pose.keyed

local DECK_HEIGHT = require("skeleton").deck

local function idle()
  local length, blinks = 6, { 1.4, 4.6 }
  return pose.clip({ length = length, loop = true }, function(share)
    local breath, sway = math.sin(4 * math.pi * share), math.sin(2 * math.pi * share)
    local opening = 1
    for _, blink in ipairs(blinks) do
      opening = math.min(opening, 0.1 + 0.9 * curve.ease(0.02, 0.1, math.abs(share * length - blink)))
    end
    local arm = { -2 + breath, 15 + 1.5 * breath, 15 + 2 * breath }
    return { hips = { 0.012 * sway, -0.01 + 0.004 * breath }, chest = { -1.2 * breath, 2 * sway, 1.5 * sway },
      head = { breath - 2, 9 * sway ^ 3, -2.5 * sway }, left_arm = arm, right_arm = arm, eyes = { opening } }
  end)
end

-- Work. A blow lands as a loop begins, which is when the game counts it.

local braced = { hips = { 0, -0.05, 0 }, left_foot = { 0.05, 0, 0.14 }, right_foot = { 0.05, 0, -0.13, 0, 20 } }
local wound_up = with(braced, { hips = { 0.02, -0.03, -0.05 }, twist = { 14 }, chest = { -10, 24, 4 }, head = { 10, -30, 0 },
  right_arm = { 122, 34, 26, 22, 4 }, left_arm = { 50, 16, 45 } })
local struck = with(braced, { hips = { 0, -0.1, 0.06 }, twist = { -8 }, chest = { 24, -18, 0 }, head = { -10, 22, 0 },
  right_arm = { 66, 4, 14, 52, 10 }, left_arm = { -18, 24, 50 } })
local recoiled = with(struck, { chest = { 19, -14, 0 }, right_arm = { 62, 6, 26, 40, 10 } })

local kneeling = { hips = { 0, -0.33, -0.04 }, chest = { 26, 0, 0 }, head = { 2, 0, 0 },
  left_foot = { 0.04, 0, 0.2 }, right_foot = { 0.02, 0.06, -0.3, 62 }, left_arm = { 48, 8, 36 } }
local at_bench = with(braced, { chest = { 14, -6, 0 }, head = { 12, 4, 0 }, left_arm = { 46, 4, 52, 0, -18 } })

--- Two taps of the hammer a second, with the arm at `raise` as it lands.
local function hammering(stance, raise)
  local down = with(stance, { right_arm = { raise, 8, 34, 42, -8 } })
  local up = with(stance, { right_arm = { raise + 24, 22, 50, 14, 16 }, chest = { stance.chest[1] - 7, 6, 0 } })
  return keyed { loop = true, { 0, down }, { 0.08, down }, { 0.37, up }, { 0.5, down } }
end

local function pick_up(reaching)
  local holding = { right_arm = { 24, 8, 96, 0, -20 }, head = { 10, 8, 0 } }
  return keyed { { 0, {} }, { 0.28, reaching }, { 0.38, reaching }, { 0.66, holding }, { 0.8, holding } }
end

local stooping = { hips = { 0, -0.3, -0.1 }, chest = { 58, -14, 0 }, head = { -22, 10, 0 },
  left_foot = { 0.05, 0, 0.05 }, right_foot = { 0.05, 0, -0.05 }, right_arm = { 78, 6, 8 }, left_arm = { 10, 26, 60 } }
local offering = { hips = { 0, -0.03, 0.03 }, chest = { 16, -16, 0 }, head = { 0, 14, 0 }, right_arm = { 82, 4, 12, 0, 12 } }
local stretching = { hips = { 0, 0.035, 0.03 }, chest = { -4, -12, 5 }, head = { -20, 8, 0 },
  left_foot = { 0.015, 0.05, 0, 24 }, right_foot = { 0.015, 0.05, 0, 24 }, right_arm = { 138, 14, 8 }, left_arm = { -12, 24, 14 } }

--- Side on, with the arms out. `lean` runs from -1 to 1, left to right.
local function riding(lean)
  return pose.clip({ length = 2, loop = true }, function(share)
    local wave = math.sin(2 * math.pi * share)
    return { hips = { 0.04 * lean, DECK_HEIGHT - 0.11 + 0.012 * wave, 0 }, twist = { 55 },
      chest = { 12 + 10 * lean, -18, 0 }, head = { -8, -34, 0 },
      left_foot = { -0.085, DECK_HEIGHT, 0.2, 0, 0 }, right_foot = { -0.085, DECK_HEIGHT, -0.2, 0, 20 },
      left_arm = { 14, 52 + 5 * wave + 16 * lean, 26 }, right_arm = { -6, 46 - 5 * wave - 16 * lean, 30 } }
  end)
end

local function swaying(length, first, changes)
  return keyed { loop = true, { 0, first }, { length / 2, with(first, changes) }, { length, first } }
end

local calling = { right_arm = { 62, 30, 128, 0, 14 }, left_arm = { -14, 34, 70, 0, -50 }, head = { 2, 6, -9 } }
local seated = { hips = { 0, -0.6, 0 }, left_foot = { 0.04, 0, 0.48, -30 }, right_foot = { 0.04, 0, 0.48, -30 },
  chest = { 6, 0, 0 }, left_arm = { 34, 8, 30 }, right_arm = { 34, 8, 30 } }
local slumped = with(seated, { chest = { 38, 0, 6 }, head = { 26, 0, 10 }, eyes = { 0.1 }, left_arm = { 30, 24, 8 }, right_arm = { 30, 24, 8 } })
local climbing = { chest = { 10, 0, 0 }, head = { -20, 0, 0 }, left_foot = { 0.02, 0.26, 0.14 },
  left_arm = { 100, 16, 50 }, right_arm = { 150, 20, 14 } }

return function()
  return {
    Idle = idle(),
    TakeTool = keyed { { 0, {} }, { 0.3, wound_up }, { 0.36, wound_up }, { 0.5, struck } },
    Strike = keyed { loop = true, { 0, struck }, { 0.1, recoiled }, { 0.24, recoiled }, { 0.74, wound_up }, { 0.85, wound_up }, { 1, struck } },
    Build = hammering(kneeling, 50),
    Craft = hammering(at_bench, 44),
    PickUpLow = pick_up(stooping), PickUpLevel = pick_up(offering), PickUpHigh = pick_up(stretching),
    PutDown = keyed { { 0, {} }, { 0.45, stooping }, { 0.6, stooping }, { 1, {} } },
    RideLeft = riding(-1), Ride = riding(0), RideRight = riding(1),
    Phone = swaying(2.4, calling, { head = { 7, -4, -11 }, hips = { 0.015, -0.012 } }),
    Sit = swaying(3, seated, { chest = { 3, 0, 0 } }),
    Climb = swaying(0.7, climbing, { left_foot = {}, right_foot = climbing.left_foot,
      left_arm = climbing.right_arm, right_arm = climbing.left_arm }),
    Faint = keyed { { 0, {} }, { 0.3, { chest = { -12, 0, 0 }, head = { -18, 0, 0 } } }, { 0.75, seated }, { 1.2, slumped } },
  }
end
