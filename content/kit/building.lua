-- What every building and construction site needs to be placed and moved in the build menu.
--
--   return node "Kiln" { Station { objectKey = "BUILD_PLAYER", ... }, model "models/kiln",
--     building.footprint { cells = { 3, 3 }, solid = { 1.8, 2, 1.6 } },
--   }
--
-- It stands on the middle of a cell, so `cells`, along X and Z, are odd numbers. `solid` is the size
-- of the box that stops people and takes the tap that picks the building up. No grass grows on its cells.
local building = {}

--- Keeps the footprint's edges off the neighbouring cells.
local CLEARANCE = 0.2

--- A row of squares, since a single oblong patch would not turn with the building.
local function bare_ground(across, along)
  local side, count = math.min(across, along), math.abs(across - along) + 1
  return shape.each(count, function(i)
    local offset = i - (count + 1) / 2
    return node("Bare" .. i) { position = across > along and { offset, 0, 0 } or { 0, 0, offset },
      ground.bare { size = { side, side } },
    }
  end)
end

function building.footprint(given)
  local across, along = table.unpack(given.cells)
  local solid = given.solid
  if across % 2 == 0 or along % 2 == 0 then error("a footprint has an odd number of cells each way", 2) end

  local middle = { 0, solid[2] / 2, 0 }
  return {
    BuildCollider { size = { across - CLEARANCE, solid[2], along - CLEARANCE } },
    MovementBuildObject { cellMovement = true, moveGridMaterial = "materials/moving" },
    bare_ground(across, along),
    node "Solid" { BoxCollider { size = solid, center = middle }, NavObstacle { shape = "Box", size = solid, center = middle } },
  }
end

return building
