-- The tiles, the kerbs between cobbles and lawn, and the lanes that lead out of town.

local plan = require "_plan"

local MODELS = { ["."] = "lawn", ["#"] = "cobbles", ["="] = "lane", ["~"] = "channel" }
local size, roll = plan.tile_size, chance.dice(2)
local tiles, trimmings = {}, {}

local function add_kerbs(x, z)
  for yaw = 0, 270, 90 do
    local step = curve.around(yaw, size)
    if plan.tile_at(x + step[1], z + step[3]) == "." then
      table.insert(trimmings, model "models/town/kerb" { position = { x + step[1] / 2, 0, z + step[3] / 2 }, rotation = { 0, yaw, 0 } })
    end
  end
end

local last = plan.half_size - size / 2
for z = -last, last, size do
  for x = -last, last, size do
    local letter = plan.tile_at(x, z)
    local turn = letter == "." and roll { 0, 90, 180, 270 } or letter == "#" and roll { 0, 180 } or 0
    table.insert(tiles, ground.tile("models/tiles/" .. MODELS[letter]) { position = { x, 0, z }, rotation = { 0, turn, 0 } })
    if letter == "#" then add_kerbs(x, z) end
  end
end

for x = -56, 84, size do
  if not plan.tile_at(x, 0) then table.insert(trimmings, model "models/tiles/lane" { position = { x, 0, 0 } }) end
end

return { ground.tiles(tiles), node "Trimmings" { StaticBatch {}, model "models/town/country", trimmings } }
