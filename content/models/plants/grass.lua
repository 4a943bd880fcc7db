-- One tuft for shaders/grass/blades.glsl, a unit tall and wide. Each blade is a single triangle. A
-- point's u is its share of the way to a tip, and its v is 1 on the blossom, which most tufts fold away.

local BLADES, PETALS = 7, 5

local tuft = { points = {}, uvs = {}, colors = {}, faces = {}, smooth = true, jitter = 0 }

local function add_point(position, uv, color)
  table.insert(tuft.points, position)
  table.insert(tuft.uvs, uv)
  table.insert(tuft.colors, color)
  return #tuft.points
end

local roll = chance.dice(4)
for i, spot in ipairs(chance.spots(BLADES, 0.55, roll)) do
  local x, z, facing = spot[1], spot[2], i * 1.35
  local across, along = 0.085 * math.cos(facing), 0.085 * math.sin(facing)
  local shade = palette.shade("#FFFFFF", roll(0.88, 1))
  -- The first blade stands straight, as the blossom's stalk.
  local tip = i == 1 and { 0, 1, 0 } or { x * 1.35 + roll(0.14), roll(0.55, 1), z * 1.35 + roll(0.14) }
  table.insert(tuft.faces, {
    add_point({ x - across, -0.08, z - along }, { 0, 0 }, shade),
    add_point(tip, { tip[2], 0 }, shade),
    add_point({ x + across, -0.08, z + along }, { 0, 0 }, shade),
  })
end

-- The blossom lies in x and y around the origin; the shader turns it to the camera on its stalk.
local heart = add_point({ 0, 0, 0 }, { 0, 1 }, "#FFFFFF")
local function petal_corner(turns)
  local angle = 2 * math.pi * turns / PETALS
  return add_point({ math.sin(angle), math.cos(angle), 0 }, { 1, 1 }, "#FFFFFF")
end
for i = 1, PETALS do table.insert(tuft.faces, { heart, petal_corner(i), petal_corner(i + 0.72) }) end

return shape.model { occlusion = 0, floor = false, shape.faces(tuft) }
