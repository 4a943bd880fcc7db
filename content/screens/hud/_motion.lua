-- Endless little motions for widgets. Each gives a component for the widget that is to move.
local motion = {}

local function loop(keys)
  return Timeline { playsOnStart = true, isLooping = true, tracks = { TransformTrack { target = ref ".", keys = keys } } }
end

function motion.pulse(scale, seconds)
  return loop {
    { time = 0, scale = { 1, 1, 1 } },
    { time = seconds / 2, scale = { scale, scale, 1 } },
    { time = seconds, scale = { 1, 1, 1 } },
  }
end

--- Anticlockwise, once in so many seconds; clockwise for a negative number.
function motion.spin(seconds)
  local keys = {}
  for third = 0, 3 do
    local angle = third * (seconds > 0 and 120 or -120)
    keys[third + 1] = { time = math.abs(seconds) * third / 3, rotation = { 0, 0, angle }, isEased = false }
  end
  return loop(keys)
end

return motion
