-- Lines through points. A point is a list of numbers: { x, z } on the ground, or { x, y, z }.

local curve = {}

--- 0 at `from`, 1 at `to`, and a gentle slope between them. `from` may be the greater.
function curve.ease(from, to, value)
  local t = math.max(0, math.min(1, (value - from) / (to - from)))
  return t * t * (3 - 2 * t)
end

--- The point at share `t` of the way from `a` to `b`.
function curve.between(a, b, t)
  local point = {}
  for axis = 1, #a do point[axis] = a[axis] + (b[axis] - a[axis]) * t end
  return point
end

function curve.distance(a, b)
  local sum = 0
  for axis = 1, #a do sum = sum + (b[axis] - a[axis]) ^ 2 end
  return math.sqrt(sum)
end

--- The point { x, y, z } at `radius` from the upright axis, `degrees` to the right of forward.
function curve.around(degrees, radius, y)
  return { radius * math.sin(math.rad(degrees)), y or 0, radius * math.cos(math.rad(degrees)) }
end

--- A rounded line through `points`, with `steps` pieces from each to the next.
function curve.smooth(points, steps)
  local line = {}
  for i = 1, #points - 1 do
    local before, from, to = points[i - 1] or points[i], points[i], points[i + 1]
    local after = points[i + 2] or to
    for step = 0, steps - 1 do
      local t, point = step / steps, {}
      for axis = 1, #from do
        local a, b, c, d = before[axis], from[axis], to[axis], after[axis]
        point[axis] = b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
      end
      line[#line + 1] = point
    end
  end
  line[#line + 1] = points[#points]
  return line
end

--- Points about `step` apart along a line, with its ends among them.
function curve.spaced(line, step)
  local reached = { 0 }
  for i = 2, #line do reached[i] = reached[i - 1] + curve.distance(line[i - 1], line[i]) end
  local count = math.max(1, math.floor(reached[#line] / step + 0.5))
  local points, piece = {}, 1
  for i = 0, count do
    local wanted = reached[#line] * i / count
    while piece < #line - 1 and reached[piece + 1] < wanted do piece = piece + 1 end
    local share = (wanted - reached[piece]) / (reached[piece + 1] - reached[piece])
    points[i + 1] = curve.between(line[piece], line[piece + 1], share)
  end
  return points
end

--- How far a place on the ground is from a line of { x, z } points.
function curve.distance_to(line, x, z)
  local nearest = math.huge
  for i = 2, #line do
    local dx, dz = line[i][1] - line[i - 1][1], line[i][2] - line[i - 1][2]
    local ox, oz = x - line[i - 1][1], z - line[i - 1][2]
    local t = math.max(0, math.min(1, (ox * dx + oz * dz) / (dx * dx + dz * dz)))
    nearest = math.min(nearest, (ox - dx * t) ^ 2 + (oz - dz * t) ^ 2)
  end
  return math.sqrt(nearest)
end

--- How far a place on the ground is outside a place's area { at = { x, z }, size = { x, z } }; 0 within.
function curve.from_area(area, x, z)
  local dx = math.max(0, math.abs(x - area.at[1]) - area.size[1] / 2)
  local dz = math.max(0, math.abs(z - area.at[2]) - area.size[2] / 2)
  return math.sqrt(dx * dx + dz * dz)
end

--- How far a place on the ground is outside a closed outline of { x, z } points; negative within.
function curve.beyond(outline, x, z)
  local is_inside = false
  for i = 2, #outline do
    local a, b = outline[i - 1], outline[i]
    local is_level_with = (a[2] > z) ~= (b[2] > z)
    if is_level_with and x < a[1] + (z - a[2]) / (b[2] - a[2]) * (b[1] - a[1]) then is_inside = not is_inside end
  end
  return curve.distance_to(outline, x, z) * (is_inside and -1 or 1)
end

--- An outline of { x, y } points for an arch `width` wide whose crown is `height` above its foot.
function curve.arch(width, height)
  local outline = { { width / 2, 0 }, { -width / 2, 0 } }
  for step = 0, 6 do
    local angle = math.pi * step / 6
    outline[#outline + 1] = { -math.cos(angle) * width / 2, height + (math.sin(angle) - 1) * width / 2 }
  end
  return outline
end

--- The turn { pitch, yaw, 0 } that points +Z from one { x, y, z } to another.
function curve.aim(from, to)
  local dx, dy, dz = to[1] - from[1], to[2] - from[2], to[3] - from[3]
  return { -math.deg(math.atan(dy, math.sqrt(dx * dx + dz * dz))), math.deg(math.atan(dx, dz)), 0 }
end

return curve
