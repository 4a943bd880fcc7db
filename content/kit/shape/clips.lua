-- A model's `clips`: each is a list of poses, which the joints ease through.
--
--   Walk = { length = 0.8, loop = true, events = { Step = { 0, 0.4 } },
--     { 0,   LegLeft = { 30, 0, 0 },  Hips = { move = { 0, -0.03, 0 }, turn = { 0, 5, 0 } } },
--     { 0.4, LegLeft = { -30, 0, 0 }, Hips = { move = { 0, 0.02, 0 }, scale = 1.02 } },
--   }
--
-- A pose is a time in seconds and any of the joints. A joint has a turn { pitch, yaw, roll }, or any
-- of `turn`, `move` and `scale`, all relative to how it stands in the model. A looping clip returns
-- to its first pose by itself. `linear = true` leaves out the easing, for wheels. An event has one
-- time or several. The clip becomes the asset "<model>/clips/Walk".

local function add_keys(joint, time, pose)
  for channel, value in pairs(pose[1] and { turn = pose } or pose) do
    if type(value) == "number" then
      value = channel == "turn" and { 0, value, 0 } or { value, value, value }
    end
    joint[channel] = joint[channel] or {}
    table.insert(joint[channel], { value[1], value[2], value[3], time })
  end
end

local function describe_joints(poses)
  local joints, by_name = {}, {}
  for _, pose in ipairs(poses) do
    for name, joint_pose in pairs(pose) do
      if type(name) == "string" then
        by_name[name] = by_name[name] or { joint = name }
        add_keys(by_name[name], pose[1], joint_pose)
      end
    end
  end
  for _, joint in pairs(by_name) do table.insert(joints, joint) end
  return joints
end

local function describe_events(events)
  local list = {}
  for name, times in pairs(events) do
    for _, time in ipairs(type(times) == "table" and times or { times }) do
      table.insert(list, { name = name, time = time })
    end
  end
  return list
end

return function(clips)
  local list = {}
  for name, clip in pairs(clips) do
    local plain = { name = name, joints = describe_joints(clip) }
    for key, value in pairs(clip) do
      if type(key) == "string" then plain[key] = value end
    end
    plain.events = describe_events(clip.events or {})
    table.insert(list, plain)
  end
  return list
end
