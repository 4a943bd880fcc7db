-- The plain furniture of the two large rooms. Each room's is drawn as one mesh, as a mesh with a light
-- map costs a draw call. A piece `blocks` a box of { width, height, depth }, if it stands in the way.

local places = require "locations/bunker/_places"
local rooms = require "_rooms"

local furnishing = {}

local function piece(name, position, yaw, blocks)
  return { model = "models/" .. name, position = position, yaw = yaw, blocks = blocks }
end

local function crate(position, yaw)
  local large = piece("props/crate", position, yaw, { 0.9, 0.9, 0.9 })
  large.scale = 1.3
  return large
end

local function drum(x, z) return piece("bunker/oil_drum", { x, 0, z }, x * 50, { 0.75, 1.1, 0.75 }) end
local function shelves(position, yaw) return piece("bunker/shelves", position, yaw, { 2, 2.3, 0.6 }) end
local function computer(z) return piece("bunker/computer", { -7.9, 0, z }, 90, { 1.5, 2.6, 0.9 }) end
local function locker(place) return piece("storage/locker", place.position, place.rotation[2], { 1.2, 2.2, 0.6 }) end

furnishing.quarters = {
  locker(places.Locker1), locker(places.Locker2), locker(places.Locker3),
  piece("bunker/seedling_bench", { -4.9, 0, 3.4 }, 180, { 2.1, 2, 0.8 }),
  piece("bunker/picture", { 4.5, 3.1, rooms.quarters.to - 0.06 }, 180),
  piece("bunker/desk", { 5.7, 0, -0.7 }, -90, { 2.4, 1, 2 }),
  piece("bunker/stove", { 5.6, 0, -4.2 }, -90, { 1, 1.2, 1 }),
  piece("bunker/vault_door", { 0, 0, rooms.quarters.from }, 0, { 4, 4, 1 }),
  piece("bunker/alarm_lamp", { 0, 4.7, rooms.quarters.from }, 0),
  piece("bunker/alarm_lamp", { 0, 4.95, rooms.quarters.to }, 180),
  piece("props/barrel", { 5.8, 0, -2.8 }, 0, { 0.75, 0.9, 0.75 }),
  shelves({ -6.05, 0, -4.5 }, 90), shelves({ 3.8, 0, -8.6 }, 0),
  crate({ -5.4, 0, -8 }, 8), crate({ -4.3, 0, -8.2 }, -12), crate({ -5, 0.92, -8.1 }, 30),
  drum(5.7, -7.6),
}

furnishing.hall = {
  piece("bunker/console", places.Console.position, places.Console.rotation[2], { 1.5, 1.3, 0.8 }),
  piece("bunker/test_stand", places.TestStand.position, places.TestStand.rotation[2], { 1, 1, 1 }),
  piece("bunker/floor_cables", { 0, 0, 0 }, 0),
  piece("bunker/alarm_lamp", { 0, 5, rooms.hall.from }, 0),
  computer(17.8), computer(19.4), computer(22.6),
  shelves({ -8.05, 0, 14.6 }, 90),
  crate({ 7.3, 0, 25.8 }, 5), crate({ 6.2, 0, 26 }, -14), crate({ 6.9, 0.92, 25.9 }, 25), crate({ 7.4, 0, 23.4 }, 40),
  crate({ -7.4, 0, 11.2 }, 10), crate({ -6.2, 0, 10.9 }, -8),
  drum(-7.5, 26), drum(-6.6, 26.2), drum(7.5, 14.6), drum(7.6, 13.6), drum(6.6, 11),
}

return furnishing
