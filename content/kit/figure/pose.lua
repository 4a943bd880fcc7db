-- Poses, told as a dancer would: where the hips and feet are, and how the rest is turned. The legs
-- are worked out from that, so a foot that is put on the ground stays there.
--
--   hips = { x, y, z }             away from their place at rest
--   twist = { yaw }                of the hips
--   chest, head = { pitch, yaw, roll }
--   left_foot, right_foot = { x, y, z, pitch, yaw }          x outwards from under the hip, y off the ground
--   left_arm, right_arm = { raise, spread, elbow, wrist, yaw }   forwards, outwards, bent, tipped, outwards
--   eyes = { opening }
--
-- What a pose leaves out, also at the end of a list, is as at rest.

local skeleton = require "skeleton"

local POSES_PER_SECOND = 40

local REST = {
  hips = { 0, -0.008, 0 }, twist = { 0 }, chest = { 0, 0, 0 }, head = { 0, 0, 0 }, eyes = { 1 },
  left_foot = { 0.015, 0, 0, 0, 7 }, right_foot = { 0.015, 0, 0, 0, 7 },
  left_arm = { -2, 15, 14, 0, 0 }, right_arm = { -2, 15, 14, 0, 0 },
}

local pose = {}

--- `base` with the entries of `changes`.
function pose.with(base, changes)
  local result = {}
  for _, source in ipairs { base, changes } do
    for key, value in pairs(source) do result[key] = value end
  end
  return result
end

local function completed(given)
  local result = {}
  for part, rest in pairs(REST) do result[part] = pose.with(rest, given[part] or {}) end
  return result
end

local function clamp(value) return math.max(-1, math.min(1, value)) end

--- The turns of the thigh, shin and foot. `side` is 1 on the right and -1 on the left.
local function solve_leg(whole, foot, side)
  local twist = math.rad(whole.twist[1])
  local across, ahead = side * (skeleton.stance + foot[1]) - whole.hips[1], foot[3] - whole.hips[3]
  local x = across * math.cos(twist) - ahead * math.sin(twist) - side * skeleton.stance
  local y = skeleton.ankle + foot[2] - skeleton.hips - whole.hips[2]
  local z = across * math.sin(twist) + ahead * math.cos(twist)

  local thigh, shin = skeleton.thigh, skeleton.shin
  local knee = math.acos(clamp((x * x + y * y + z * z - thigh ^ 2 - shin ^ 2) / (2 * thigh * shin)))
  local drop = thigh + shin * math.cos(knee)
  local roll = math.asin(clamp(x / drop))
  local pitch = math.atan(-z, -y) - math.atan(shin * math.sin(knee), drop * math.cos(roll))
  return { math.deg(pitch), 0, math.deg(roll) }, { math.deg(knee), 0, 0 },
    { foot[4] - math.deg(pitch + knee), side * foot[5], -math.deg(roll) }
end

--- A pose as the shape kit's clips want it.
local function joints_at(time, whole)
  local joints = { time, Hips = { move = whole.hips, turn = whole.twist[1] }, Chest = whole.chest, Head = whole.head,
    Eyes = { scale = { 1, whole.eyes[1], 1 } } }
  for name, side in pairs { Left = -1, Right = 1 } do
    local arm, foot = whole[name:lower() .. "_arm"], whole[name:lower() .. "_foot"]
    joints[name .. "Arm"] = { -arm[1], side * arm[5], side * arm[2] }
    joints[name .. "Forearm"], joints[name .. "Hand"] = { -arm[3], 0, 0 }, { arm[4], 0, 0 }
    joints[name .. "Thigh"], joints[name .. "Shin"], joints[name .. "Foot"] = solve_leg(whole, foot, side)
  end
  return joints
end

--- A clip of `fields` (length, loop, events) whose pose is `at(share)`, for shares from 0 to 1.
function pose.clip(fields, at)
  local clip = pose.with(fields, { linear = true })
  local count = math.ceil(fields.length * POSES_PER_SECOND)
  for i = 0, count do clip[i + 1] = joints_at(fields.length * i / count, completed(at(i / count))) end
  return clip
end

--- A clip that eases through its entries { time, pose }, and ends with the last.
function pose.keyed(keys)
  local length = keys[#keys][1]
  return pose.clip({ length = length, loop = keys.loop }, function(share)
    local time, next = share * length, 2
    while next < #keys and keys[next][1] < time do next = next + 1 end
    local from, to = completed(keys[next - 1][2]), completed(keys[next][2])
    local eased = curve.ease(keys[next - 1][1], keys[next][1], time)
    for part in pairs(REST) do from[part] = curve.between(from[part], to[part], eased) end
    return from
  end)
end

return pose
