-- The form of the head, in the space of the joint Head, and ways to draw on it.

local skull = { center = { 0, 0.195, 0.01 }, radii = { 0.228, 0.205, 0.205 } }

local LAYER = 0.002   -- How far each layer of a drawing lies above the one before.
local PATCH_CORNERS = 12

--- The point `lift` above the scalp, `yaw` degrees right of the nose and `down` degrees from the crown.
function skull.point(yaw, down, lift)
  local direction = curve.around(yaw, math.sin(math.rad(down)), math.cos(math.rad(down)))
  local point = {}
  for axis = 1, 3 do point[axis] = skull.center[axis] + direction[axis] * (skull.radii[axis] + lift) end
  return point
end

--- The point of the face that is `x` right of its middle and `y` above it.
function skull.face_point(x, y, layer)
  local depth = math.sqrt(1 - (x / skull.radii[1]) ^ 2 - (y / skull.radii[2]) ^ 2)
  return { x, skull.center[2] + y, skull.center[3] + skull.radii[3] * depth + layer * LAYER }
end

--- An oval painted on the face: { x, y, size = { width, height }, layer, color }. It may fade to
--- an `edge` colour, or be only the slice between the two angles of `arc`.
function skull.patch(given)
  local x, y, arc = given[1], given[2], given.arc or { 0, 360 }
  local points, colors, faces = { skull.face_point(x, y, given.layer) }, { given.color }, {}
  for corner = 0, PATCH_CORNERS do
    local angle = math.rad(arc[1] + (arc[2] - arc[1]) * corner / PATCH_CORNERS)
    table.insert(points, skull.face_point(x + math.cos(angle) * given.size[1] / 2,
      y + math.sin(angle) * given.size[2] / 2, given.layer))
    table.insert(colors, given.edge or given.color)
    if corner > 0 then table.insert(faces, { 1, #points - 1, #points }) end
  end
  return shape.faces { points = points, colors = colors, faces = faces }
end

--- A line on the face through points { x, y, radius }, with a `color` and perhaps a `layer`.
function skull.stroke(given)
  local tube = { color = given.color, sides = 4, steps = 2 }
  for i, spot in ipairs(given) do
    tube[i] = skull.face_point(spot[1], spot[2], given.layer or 1)
    tube[i][4] = spot[3]
  end
  return shape.tube(tube)
end

return skull
