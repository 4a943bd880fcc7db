-- The records of a farm in full swing, for a prepared save. The numbers are the ids in content.
local BED, LARGE_BED, KILN, WELL, CHEST, SOIL_CLEANER, WATER_CLEANER, AIR_CLEANER = 10, 11, 13, 14, 15, 16, 17, 18
local CARROT, WHEAT, TOMATO, PUMPKIN = 300, 301, 302, 303
local CHARCOAL = 70
local HOUR, SOIL_HEIGHT = 3600, 0.34

local records = {}

local function add(key, kind, position, record)
  record.GlobalID, record.ObjectID, record.Position = key .. "_" .. 1000 + #records, kind, position
  table.insert(records, record)
end

local function build(kind, x, z, record) add("BUILD_PLAYER", kind, { x, 0, z }, record or {}) end

local function cleaner(kind, x, z) build(kind, x, z, { Fuel = { maxTime = HOUR, currentItemID = CHARCOAL } }) end

--- Full of ripe plants.
local function bed(kind, x, z, crop)
  build(kind, x, z)
  local across = kind == LARGE_BED and 4 or 2
  for plot = 0, 2 * across - 1 do
    add("GROW", crop, { x + plot % across - (across - 1) / 2, SOIL_HEIGHT, z + plot // across - 0.5 }, { CurrentTime = HOUR })
  end
end

bed(LARGE_BED, -9, -15, TOMATO)
bed(BED, -2, -15, PUMPKIN)
bed(BED, -6, -11, WHEAT)
bed(BED, -2, -11, CARROT)
cleaner(WATER_CLEANER, -11, -10)
cleaner(AIR_CLEANER, -8, -7)
cleaner(SOIL_CLEANER, 2, -11)
build(WELL, -4, -7)
build(KILN, 0, -7)
build(CHEST, 1, -14)

return records
