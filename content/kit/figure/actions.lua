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

-- A ride on someone else's seat: leaning back on both hands, the knees up, and the body a beat
-- behind each bob of the seat, as a weight that is carried.
local perched = { hips = { 0, -0.6, -0.02 }, left_foot = { 0.05, 0.02, 0.4, -20, 4 }, right_foot = { 0.03, 0.02, 0.4, -20, 12 },
  chest = { -6, 0, 0 }, head = { 8, 0, 0 }, left_arm = { -34, 24, 6, 50 }, right_arm = { -34, 24, 6, 50 } }
local function riding_behind()
  return pose.clip({ length = 2, loop = true }, function(share)
    local bob, lag = math.sin(2 * math.pi * share), math.sin(2 * math.pi * (share - 0.12))
    return with(perched, { hips = { 0, perched.hips[2] + 0.012 * bob, perched.hips[3] },
      chest = { perched.chest[1] + 3 * lag, 2 * math.sin(math.pi * share), 0 },
      head = { perched.head[1] - 2.5 * math.sin(2 * math.pi * (share - 0.24)), 10 * math.sin(math.pi * share) ^ 3, 0 } })
  end)
end

-- Up onto a seat: a step up and a reach for it, then down onto it. Off again: a push with the hands,
-- a hop, and a landing on bent knees. Each holds its last pose for as long as the climb lasts.
local stepping_up = { hips = { 0, 0.04, 0.05 }, chest = { 22, 0, 0 }, head = { -14, 0, 0 },
  right_foot = { 0.02, 0.24, 0.2, 20 }, left_arm = { 62, 18, 30 }, right_arm = { 70, 14, 24 } }
local lowering = { hips = { 0, -0.38, 0.02 }, chest = { 14, 0, 0 }, head = { -4, 0, 0 },
  left_foot = { 0.05, 0.1, 0.3, -10 }, right_foot = { 0.03, 0.12, 0.34, -10 }, left_arm = { -20, 28, 10, 30 }, right_arm = { -20, 28, 10, 30 } }
local pushing_off = { hips = { 0, -0.45, 0.12 }, chest = { 30, 0, 0 }, head = { -12, 0, 0 },
  left_foot = { 0.05, 0, 0.22, 0 }, right_foot = { 0.03, 0, 0.2, 0 }, left_arm = { -10, 26, 20, 40 }, right_arm = { -10, 26, 20, 40 } }
local landed = { hips = { 0, -0.12, 0 }, chest = { 14, 0, 0 }, left_foot = { 0.04, 0, 0.05 }, right_foot = { 0.04, 0, -0.05 },
  left_arm = { 24, 30, 30 }, right_arm = { 24, 30, 30 } }

-- Talking with the hands, and a wave of the right arm.
local explaining = { head = { 3, 4, 2 }, chest = { 2, 4, 0 }, right_arm = { 34, 18, 72, -12, 14 }, left_arm = { 2, 16, 22 } }
local both_hands = { head = { -3, -5, -2 }, chest = { -2, -3, 0 }, right_arm = { 30, 26, 66, -18, 22 }, left_arm = { 28, 26, 64, -18, 22 } }
local shrugging = { head = { 6, 2, 5 }, chest = { 1, 2, 0 }, right_arm = { 20, 20, 56, -8, 10 }, left_arm = { 6, 18, 30 } }
local waving = { head = { -5, 8, 4 }, chest = { -3, 4, -3 }, right_arm = { 96, 62, 104, 0, 12 } }
local waved = with(waving, { right_arm = { 96, 38, 104, 0, 12 } })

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
    Sit = riding_behind(),
    ClimbOn = keyed { { 0, {} }, { 0.3, stepping_up }, { 0.6, lowering }, { 0.9, perched } },
    ClimbOff = keyed { { 0, perched }, { 0.3, pushing_off }, { 0.6, landed }, { 0.9, {} } },
    Talk = keyed { loop = true, { 0, explaining }, { 0.9, both_hands }, { 1.8, shrugging }, { 2.6, explaining } },
    Wave = keyed { { 0, {} }, { 0.35, waving }, { 0.6, waved }, { 0.85, waving }, { 1.1, waved }, { 1.35, waving }, { 1.8, {} } },
    Faint = keyed { { 0, {} }, { 0.3, { chest = { -12, 0, 0 }, head = { -18, 0, 0 } } }, { 0.75, seated }, { 1.2, slumped } },
  }
end
