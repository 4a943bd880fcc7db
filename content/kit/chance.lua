-- Variety that comes out the same in every build.

local chance = {}

--- A number in [0, 1) that depends only on two whole numbers.
local function hash(a, b)
  local value = a * 0x9E3779B97F4A7C15 + b * 0xC2B2AE3D27D4EB4F + 0x165667B1
  value = (value ~ value >> 31) * 0xD6E8FEB86659FD93
  value = (value ~ value >> 32) * 0xD6E8FEB86659FD93
  return (value >> 40) / (1 << 24)
end

--- A source of numbers: `roll(2, 5)` lies between the two, `roll(2)` between -2 and 2, and
--- `roll { "a", "b" }` is one of the list.
function chance.dice(seed)
  local start, count = math.floor((seed or 0) * 1000), 0
  return function(low, high)
    count = count + 1
    local share = hash(start, count)
    if type(low) == "table" then return low[1 + math.floor(share * #low)] end
    if not high then low, high = -low, low end
    return low + (high - low) * share
  end
end

--- Smooth noise between -1 and 1, with bumps about `size` apart.
function chance.noise(x, z, size)
  local column, row = math.floor(x / size), math.floor(z / size)
  local u, v = curve.ease(0, 1, x / size - column), curve.ease(0, 1, z / size - row)
  local near = hash(column, row) * (1 - u) + hash(column + 1, row) * u
  local far = hash(column, row + 1) * (1 - u) + hash(column + 1, row + 1) * u
  return (near * (1 - v) + far * v) * 2 - 1
end

--- `count` points { x, z } that fill a disc evenly but not in rows. The first are the innermost.
function chance.spots(count, radius, roll)
  local golden_angle = 2.39996
  local spots, start = {}, roll(math.pi)
  for i = 1, count do
    local angle = start + i * golden_angle + roll(0.35)
    local distance = radius * math.sqrt((i - roll(0.3, 0.9)) / count)
    spots[i] = { distance * math.sin(angle), distance * math.cos(angle) }
  end
  return spots
end

return chance
