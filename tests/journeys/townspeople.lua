-- The people of Millbrook stand about their spots on the ground, and the save knows each of them.
local play = require "_play"

local STROLL = 3.5 -- How far from home a person wanders when nobody needs them.
local spots = { Mila = { -5, 4 }, Vera = { -5.6, -5 }, Ilya = { 10.5, -2 }, Pip = { 3.5, 0.8 } }

play.start { location = "millbrook", at = { -1, 0, -1 }, turn = 300 }
wait(2)
for name, spot in pairs(spots) do
  local at = position(name)
  expect(math.abs(at.x - spot[1]) < STROLL and math.abs(at.z - spot[2]) < STROLL and math.abs(at.y) < 0.1,
    name .. " stands near the spot, on the ground")
end
screenshot "townspeople"

local saved = {}
for _, record in ipairs(save().nonPlayerCharacters.data) do saved[record.Name] = record.LocationID end
for name in pairs(spots) do expect_equal(saved[name], 2) end

-- Vera, at the post office's door.
play.start { location = "millbrook", at = { -3, 0, 0.5 }, turn = 220 }
wait(2)
screenshot "post-office"
