-- What stands about in the hall and its rooms, kept clear of the stations, the doorways and the
-- far end of the main hall. Each space's is drawn as one mesh, as a mesh with a light map costs a
-- draw call. A piece `blocks` a box of { width, height, depth }, if it stands in the way.

local furnishing = {}

local function piece(name, position, yaw, blocks)
  return { model = "models/" .. name, position = position, yaw = yaw, blocks = blocks }
end

local function crate(x, y, z, yaw)
  local large = piece("props/crate", { x, y, z }, yaw, y == 0 and { 0.9, 0.9, 0.9 } or nil)
  large.scale = 1.3
  return large
end

local function crates(x, z, yaw)
  return { crate(x, 0, z, yaw), crate(x + 1.05, 0, z + 0.1, yaw - 14), crate(x + 0.5, 0.92, z + 0.05, yaw + 25) }
end

local function drum(x, z) return piece("bunker/oil_drum", { x, 0, z }, x * 50, { 0.75, 1.1, 0.75 }) end
local function shelves(x, z, yaw) return piece("bunker/shelves", { x, 0, z }, yaw, { 2, 2.3, 0.6 }) end
local function lathe(x, z, yaw) return piece("works_hall/lathe", { x, 0, z }, yaw, { 2.8, 1.4, 0.7 }) end
local function drill(x, z, yaw) return piece("works_hall/drill_press", { x, 0, z }, yaw, { 0.7, 2.2, 0.9 }) end
local function generator(x, z, yaw) return piece("bunker/generator", { x, 0, z }, yaw, { 3.2, 2, 1.7 }) end

local function all(...)
  local list = {}
  for _, group in ipairs { ... } do
    if group.model then list[#list + 1] = group else for _, each in ipairs(group) do list[#list + 1] = each end end
  end
  return list
end

furnishing.main = all(
  -- By the gate, under the gantry.
  shelves(-5.6, 0.65, 0), crates(-8.6, 1, 6), drum(-3.6, 0.9),
  crates(7.7, 7.4, -80), drum(9, 9.8), drum(8.3, 10.3),
  -- The old machines down the middle, and along the west wall.
  lathe(-2.3, 11.6, 0), lathe(2.3, 11.6, 180), generator(0, 16.4, 90), drill(-1.4, 20.4, 180), drill(1.4, 20.4, 180),
  drum(-1.6, 14.6), drum(1.7, 18.2),
  piece("works_hall/fuse_box", { -9.7, 0, 16.9 }, 90),
  piece("works_hall/cylinders", { -9.3, 0, 26.2 }, 90, { 0.5, 1.5, 1.6 }),
  drum(8.9, 16.9), drum(8.7, 19),
  -- Out of the way of what the far end is kept for, and the clock over it.
  drum(9, 26.3), drum(8.2, 26.8),
  piece("works_hall/clock", { 0, 4.3, 31.58 }, 180)
)

furnishing.rooms = all(
  -- Room 1.
  shelves(-15.6, 1.65, 0), crates(-19.1, 2.1, 4), drill(-10.85, 4.4, 270), piece("works_hall/fuse_box", { -12.6, 0, 1.3 }, 0), drum(-19.1, 12.1), drum(-18.3, 12.2),
  -- Room 2.
  lathe(-14.2, 24.2, 180), crates(-19.2, 23.9, 90), shelves(-10.65, 17.2, 270), drum(-19.1, 15.9),
  -- Room 3.
  generator(15.6, 7.3, 0), crates(19.9, 7, -8), piece("works_hall/fuse_box", { 10.3, 0, 11 }, 90),
  piece("works_hall/cylinders", { 12.4, 0, 19.5 }, 180, { 1.6, 1.5, 0.5 }), shelves(15.4, 19.35, 180), drill(21.2, 18.6, 270),
  drum(11, 7.1), drum(11.7, 6.8)
)

return furnishing
