-- The arrow at the player's feet that leads the way to the next goal: two chevrons of soft light
-- lying just over the grass, pointing along +Z, the front one the brighter. Each has a bright core
-- and a glow that fades out round it, in the colour of clean water, which stands out on green and
-- on withered ground alike.

local CORE, GLOW = 0.05, 0.26 -- Half widths of the bright band and of the glow around it.
local HEIGHT = 0.12              -- Over the tops of short grass.

--- The V of a chevron, from its left end through the tip to its right end, as { x, z }.
local function skeleton(size, z)
  return { { -0.36 * size, z - 0.26 * size }, { 0, z + 0.12 * size }, { 0.36 * size, z - 0.26 * size } }
end

local function normalised(x, z)
  local length = math.sqrt(x * x + z * z)
  return x / length, z / length
end

--- The points beside each skeleton point at `width` to its left and right, mitred at the tip, and
--- one beyond each end.
local function outline(line, width)
  local left, right = {}, {}
  for i, point in ipairs(line) do
    local before, after = line[math.max(i - 1, 1)], line[math.min(i + 1, #line)]
    local dx, dz = normalised(after[1] - before[1], after[2] - before[2])
    local nx, nz = -dz, dx
    local stretch = 1
    if i > 1 and i < #line then
      local ax, az = normalised(point[1] - before[1], point[2] - before[2])
      stretch = 1 / math.max(0.35, ax * dx + az * dz)
    end
    left[i] = { point[1] + nx * width * stretch, point[2] + nz * width * stretch }
    right[i] = { point[1] - nx * width * stretch, point[2] - nz * width * stretch }
  end
  local function beyond(at, from)
    local dx, dz = normalised(at[1] - from[1], at[2] - from[2])
    return { at[1] + dx * width, at[2] + dz * width }
  end
  return left, right, beyond(line[1], line[2]), beyond(line[#line], line[#line - 1])
end

--- A band over the skeleton: full at `u` = `inner` along its middle, fading to `u` = 1 at `width`.
local function band(line, width, color, material, inner, y)
  local sheet = { points = {}, uvs = {}, faces = {}, color = color, material = material, smooth = true, twoSided = true }
  local function add(point, u)
    table.insert(sheet.points, { point[1], y, point[2] })
    table.insert(sheet.uvs, { u, 0 })
    return #sheet.points
  end
  local left, right, first, last = outline(line, width)
  local middle, lefts, rights = {}, {}, {}
  for i, point in ipairs(line) do
    middle[i], lefts[i], rights[i] = add(point, inner), add(left[i], 1), add(right[i], 1)
  end
  for i = 1, #line - 1 do
    table.insert(sheet.faces, { middle[i], lefts[i], lefts[i + 1], middle[i + 1] })
    table.insert(sheet.faces, { middle[i], middle[i + 1], rights[i + 1], rights[i] })
  end
  local start, finish = add(first, 1), add(last, 1)
  table.insert(sheet.faces, { middle[1], start, lefts[1] })
  table.insert(sheet.faces, { middle[1], rights[1], start })
  table.insert(sheet.faces, { middle[#line], lefts[#line], finish })
  table.insert(sheet.faces, { middle[#line], finish, rights[#line] })
  return shape.faces(sheet)
end

local function chevron(size, z, glow, core)
  local line = skeleton(size, z)
  return {
    band(line, GLOW * size, glow, "halo", 0, HEIGHT),
    band(line, CORE * size, core, "glow", 0, HEIGHT + 0.01),
  }
end

return shape.model { occlusion = 0, floor = false, shadows = false, jitter = 0,
  chevron(1.4, 0.4, palette.water, palette.mix(palette.white, palette.water_shallow, 0.4)),
  chevron(1.1, -0.25, palette.shade(palette.water, 0.7), palette.mix(palette.white, palette.water_shallow, 0.8)),
}
