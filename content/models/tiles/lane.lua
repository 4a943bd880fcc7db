-- A cart track along X.

local parts = require "_parts"

local STEP, RUT, EDGE = 0.5, 0.7, 1.42

local function edge_at(x, z) return EDGE + 0.09 * math.sin(x * math.pi / 2 + (z > 0 and 0 or 2)) end

--- Puts a row of corners in each rut, and one close to either side of each edge.
local function warp(x, z)
  local rows = { 0, RUT, edge_at(x, z) - 0.08, edge_at(x, z) + 0.08, parts.half }
  return x, rows[math.floor(math.abs(z) / STEP + 1.5)] * (z < 0 and -1 or 1)
end

local function color(x, z)
  if math.abs(z) > edge_at(x, z) then return parts.lawn end
  return palette.shade(palette.path, math.abs(z) == RUT and 0.92 or 1)
end

-- The edges wave along X once in each tile's length, which corners a step apart follow well enough.
return parts.model(parts.sheet({ 2 * STEP, STEP }, color, warp))
