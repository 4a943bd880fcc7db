-- Walls made of panels about a unit wide, so that each holds the baked light, with openings cut out
-- of them. A wall runs from its left end to its right end as seen from the side it faces.

local walls = {}

--- The heights at which the paint changes: a dark skirting, a painted dado with a stripe on top,
--- and bare brick above.
walls.bands = { skirting = 0.2, dado = 1.3, stripe = 1.45 }

walls.colors = {
  skirting = "#3E3A3C", dado = "#4E8A84", stripe = palette.brass,
  brick = "#A8563E", brick_pale = "#B96A4C", brick_dark = "#8F4A38",
}

local roll = chance.dice(17)

local function sorted_cuts(cuts)
  table.sort(cuts)
  local unique = {}
  for _, cut in ipairs(cuts) do
    if #unique == 0 or cut - unique[#unique] > 0.02 then unique[#unique + 1] = cut end
  end
  return unique
end

local function inside_hole(holes, u, v)
  for _, hole in ipairs(holes) do
    if u > hole[1] and u < hole[2] and v > hole[3] and v < hole[4] then return true end
  end
  return false
end

--- The colour of the paint or of a brick at a height.
local function paint(v)
  local bands, colors = walls.bands, walls.colors
  if v < bands.skirting then return colors.skirting end
  if v < bands.dado then return palette.shade(colors.dado, roll(0.97, 1.03)) end
  if v < bands.stripe then return colors.stripe end
  local pick = roll(1, 6)
  local base = pick < 3.5 and colors.brick or pick < 5.2 and colors.brick_pale or colors.brick_dark
  return palette.shade(base, roll(0.93, 1.05))
end

--- A wall from `left` to `right` ({ x, z }), from the floor to `top`. Each hole is
--- { from, to, bottom, top }, measured along the wall from its left end, and up from the floor.
--- Above the dado the panels are laid as bricks, each course half a panel along from the last.
function walls.wall(left, right, top, holes)
  holes = holes or {}
  local dx, dz = right[1] - left[1], right[2] - left[2]
  local length = math.sqrt(dx * dx + dz * dz)
  local vs = { 0, walls.bands.skirting, walls.bands.dado, walls.bands.stripe, top }
  for v = walls.bands.stripe + 0.5, top - 0.2, 0.5 do vs[#vs + 1] = v end
  for _, hole in ipairs(holes) do vs[#vs + 1], vs[#vs + 2] = hole[3], hole[4] end
  vs = sorted_cuts(vs)

  local function cuts_of(offset)
    local us = { 0, length }
    for u = offset > 0 and offset or 1, length - 0.3, 1 do us[#us + 1] = u end
    for _, hole in ipairs(holes) do us[#us + 1], us[#us + 2] = hole[1], hole[2] end
    return sorted_cuts(us)
  end
  local plain, staggered = cuts_of(0), cuts_of(0.5)

  local function point(u, v) return { left[1] + dx * u / length, v, left[2] + dz * u / length } end
  local panels = {}
  for j = 2, #vs do
    local v0, v1 = vs[j - 1], vs[j]
    local us = (v0 >= walls.bands.stripe and j % 2 == 0) and staggered or plain
    for i = 2, #us do
      local u0, u1 = us[i - 1], us[i]
      if not inside_hole(holes, (u0 + u1) / 2, (v0 + v1) / 2) then
        panels[#panels + 1] = shape.faces { points = { point(u0, v0), point(u0, v1), point(u1, v1), point(u1, v0) },
          faces = { { 1, 2, 3, 4 } }, color = paint((v0 + v1) / 2) }
      end
    end
  end
  return panels
end

--- A level surface over the box { x0, z0 } to { x1, z1 }, in tiles of about `step`, facing up, or
--- down if `is_ceiling`. `color(column, row)` paints each tile.
function walls.sheet(from, to, y, step, is_ceiling, color)
  local columns = math.max(1, math.floor((to[1] - from[1]) / step + 0.5))
  local rows = math.max(1, math.floor((to[2] - from[2]) / step + 0.5))
  local width, length = (to[1] - from[1]) / columns, (to[2] - from[2]) / rows
  return shape.each(columns * rows, function(i)
    local column, row = (i - 1) % columns, (i - 1) // columns
    local x0, z0 = from[1] + column * width, from[2] + row * length
    local x1, z1 = x0 + width, z0 + length
    local points = is_ceiling and { { x0, y, z0 }, { x1, y, z0 }, { x1, y, z1 }, { x0, y, z1 } }
      or { { x0, y, z0 }, { x0, y, z1 }, { x1, y, z1 }, { x1, y, z0 } }
    return shape.faces { points = points, faces = { { 1, 2, 3, 4 } }, color = color(column, row, x0, z0) }
  end)
end

--- The four walls of a space, facing in. `holes` has a list for each side (south, north, west,
--- east), each hole { from, to, bottom, top } in world x (south, north) or z (west, east).
function walls.space(space, holes)
  local x0, z0, x1, z1, top = space.from[1], space.from[2], space.to[1], space.to[2], space.height
  local function along(list, origin, sign)
    local result = {}
    for _, hole in ipairs(list or {}) do
      local a, b = sign * (hole[1] - origin), sign * (hole[2] - origin)
      result[#result + 1] = { math.min(a, b), math.max(a, b), hole[3], hole[4] }
    end
    return result
  end
  return {
    walls.wall({ x1, z0 }, { x0, z0 }, top, along(holes.south, x1, -1)),
    walls.wall({ x0, z1 }, { x1, z1 }, top, along(holes.north, x0, 1)),
    walls.wall({ x0, z0 }, { x0, z1 }, top, along(holes.west, z0, 1)),
    walls.wall({ x1, z1 }, { x1, z0 }, top, along(holes.east, z1, -1)),
  }
end

return walls
