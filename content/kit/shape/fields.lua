-- Height fields. Both kinds cover the rectangle between the points { x, z } `from` and `to`, with
-- cells `step` wide, or { across, along } to have them longer along X or along Z, and follow
-- `height`, a function of x and z.
--
--   shape.ground { from, to, step, height, color, warp }
--       `color` is a function of x, z and the height. `warp` may move each corner of the grid to
--       another x and z, to make the cells finer where they are seen from near by.
--   shape.water { from, to, step, height, level, depth }
--       A level sheet wherever the ground lies lower. It has its full colour at `depth`.

local fields = {}

--- Calls `add_point(x, z, u, v)` for each corner, and returns the cells as four indices each.
local function lay_grid(given, add_point)
  local width, length = given.to[1] - given.from[1], given.to[2] - given.from[2]
  local step = type(given.step) == "table" and given.step or { given.step, given.step }
  local columns, rows = math.ceil(width / step[1]), math.ceil(length / step[2])
  local cells = {}
  for row = 0, rows do
    for column = 0, columns do
      local u, v = column / columns, row / rows
      local x, z = given.from[1] + width * u, given.from[2] + length * v
      if given.warp then x, z = given.warp(x, z) end
      add_point(x, z, u, v)

      local here = row * (columns + 1) + column + 1
      local before = here - columns - 1
      if row > 0 and column > 0 then
        -- The diagonals alternate, so that slopes show no grain.
        cells[#cells + 1] = (row + column) % 2 == 0 and { before - 1, here - 1, here, before }
          or { here - 1, here, before, before - 1 }
      end
    end
  end
  return cells
end

local function empty_sheet(given, material)
  return { points = {}, colors = {}, uvs = {}, faces = {}, at = given.at, jitter = given.jitter,
    smooth = given.smooth == nil or given.smooth, material = given.material or material }
end

function fields.ground(given)
  local sheet = empty_sheet(given, "ground")
  sheet.faces = lay_grid(given, function(x, z, u, v)
    local y = given.height(x, z)
    table.insert(sheet.points, { x, y, z })
    table.insert(sheet.colors, given.color(x, z, y))
    table.insert(sheet.uvs, { u, v })
  end)
  return sheet
end

function fields.water(given)
  local sheet, level = empty_sheet(given, "water"), given.level or 0
  local cells = lay_grid(given, function(x, z)
    local depth = math.max(0, math.min(1, (level - given.height(x, z)) / (given.depth or 1)))
    table.insert(sheet.points, { x, level, z })
    table.insert(sheet.colors, palette.mix(palette.water_shallow, palette.water, depth))
    table.insert(sheet.uvs, { depth, 0 })
  end)
  for _, cell in ipairs(cells) do
    local is_wet = false
    for _, corner in ipairs(cell) do is_wet = is_wet or sheet.uvs[corner][1] > 0 end
    if is_wet then table.insert(sheet.faces, cell) end
  end
  return sheet
end

return fields
