-- Walking and running. A planted foot moves back at exactly the gait's speed, so it does not slide.

local pose = require "pose"

--- In units a second.
local speeds = { walk = 1.28, jog = 3.2, sprint = 5.6, crouch = 1.4 }

local SOLE = 0.13   -- From under the ankle to where the boot rolls over its toes.

--- A foot at `phase` of its cycle. It is right under the body at 0.
local function foot_at(gait, phase)
  local sweep = gait.speed * gait.period * gait.contact
  local since_landing = (phase + gait.contact / 2) % 1
  local ahead, lift, pitch
  if since_landing < gait.contact then
    local share = since_landing / gait.contact
    ahead, lift, pitch = sweep * (0.5 - share), 0, gait.push * curve.ease(0.5, 1, share)
  else
    local share = (since_landing - gait.contact) / (1 - gait.contact)
    -- The foot trails on after it leaves the ground, and reaches past where it will land.
    ahead = sweep * (curve.ease(0, 1, share) - 0.5 - 0.16 * math.sin(2 * math.pi * share))
    lift = gait.lift * math.sin(math.pi * share ^ 0.8)
    pitch = gait.push * (1 - curve.ease(0.3, 0.85, share) + 0.7 * math.sin(math.pi * share) * (1 - share))
  end
  return { 0, lift + SOLE * math.sin(math.rad(pitch)), ahead - sweep * 0.08, pitch, 3 }
end

local function cycle(gait)
  -- The right foot is under the body a quarter of the way through, and the left at three quarters.
  local function landing(share) return (share - gait.contact / 2) % 1 * gait.period end
  local events = { StepLeft = landing(0.75), StepRight = landing(0.25) }
  return pose.clip({ length = gait.period, loop = true, events = gait.speed > 0 and events or nil }, function(share)
    local phase = share - 0.25
    local swing, planted = math.sin(2 * math.pi * phase), math.cos(2 * math.pi * phase)
    local bounce = math.cos(4 * math.pi * phase)
    local function arm(forward) return { gait.reach + gait.swing * forward, 17, gait.elbow + gait.swing * 0.3 * forward } end
    local twist = gait.swing * 0.16 * swing
    return {
      hips = { gait.lift * 0.05 * planted, gait.bob * bounce - gait.sink, gait.shift or 0 },
      twist = { twist },
      chest = { gait.lean - gait.bob * 70 * bounce, -2.2 * twist, 0 },
      head = { -gait.lean * 0.7, 1.2 * twist, 0 },
      right_foot = foot_at(gait, phase), left_foot = foot_at(gait, phase + 0.5),
      right_arm = arm(swing), left_arm = arm(-swing),
    }
  end)
end

-- `period` is the seconds for two steps, and `contact` the share of it that a foot is down. The hips are
-- `sink` low, and `bob` higher over a planted foot: a runner's are lowest there. Angles: `push` of
-- the foot as it leaves, `lean` of the chest, and `reach`, `swing` and `elbow` of the arms.
local walk = { speed = speeds.walk, period = 0.76, contact = 0.54, lift = 0.07, push = 24,
  sink = 0.036, bob = 0.018, lean = 3, reach = 0, swing = 24, elbow = 20 }
local jog = { speed = speeds.jog, period = 0.6, contact = 0.31, lift = 0.17, push = 38,
  sink = 0.04, bob = -0.026, lean = 9, reach = -6, swing = 38, elbow = 72 }
local sprint = { speed = speeds.sprint, period = 0.5, contact = 0.24, lift = 0.25, push = 48,
  sink = 0.055, bob = -0.028, lean = 20, reach = 2, swing = 58, elbow = 85 }
local sneak = { speed = speeds.crouch, period = 0.64, contact = 0.54, lift = 0.06, push = 20,
  sink = 0.3, bob = 0.008, shift = -0.1, lean = 54, reach = 48, swing = 16, elbow = 70 }

--- A gait on the spot. Blended with the gait itself, it gives shorter steps at the same pace.
local function halted(gait, sink)
  return pose.with(gait, { speed = 0, lift = 0, push = 0, bob = 0, swing = 0, sink = sink or gait.sink })
end

return {
  speeds = speeds,
  clips = function()
    return { Stand = cycle(halted(walk, 0.008)), Walk = cycle(walk), Jog = cycle(jog), Sprint = cycle(sprint),
      Crouch = cycle(halted(sneak)), Sneak = cycle(sneak) }
  end,
}
