-- What the pieces of a pipe board are made of. A piece fills a cell of 1 by 1 in the X-Y plane and
-- faces -Z, where the player stands; its pipes open at the middles of the cell's sides. Each piece
-- keeps the glass of its water in the joint "Water", whose material the game changes as it fills.
local parts = {}

local PIPE, JOINT = palette.machine, palette.brass
local RADIUS = 0.16

--- The slate that the piece turns on, a little behind its pipes.
function parts.tile()
  return shape.box { at = { 0, 0, 0.2 }, size = { 0.94, 0.94, 0.08 }, bevel = 0.04, color = "#46505A" }
end

--- A run of pipe through `points` (in the cell, z = 0), with its water showing in front.
function parts.run(points, bends)
  local pipe, water = {}, {}
  for index, point in ipairs(points) do
    pipe[index] = { point[1], point[2], 0 }
    water[index] = { point[1], point[2], -0.1 }
  end
  pipe.radius, pipe.sides, pipe.steps, pipe.smooth = RADIUS, 10, bends or 1, 1
  water.radius, water.sides, water.steps = 0.085, 8, bends or 1
  return shape.tube(pipe), water
end

--- A flange where the pipe meets the side of the cell in `direction` (a unit step, x and y).
function parts.flange(direction)
  local dx, dy = direction[1], direction[2]
  -- A cylinder stands along +Y; rolled a quarter turn, it lies along -X.
  local at = { 0, 0, 0 }
  if dx > 0 then at = { 0.5, 0, 0 } elseif dx < 0 then at = { -0.38, 0, 0 }
  elseif dy > 0 then at = { 0, 0.38, 0 } else at = { 0, -0.5, 0 } end
  return shape.cylinder { at = at, turn = { 0, 0, dx ~= 0 and 90 or 0 },
    radius = RADIUS + 0.045, height = 0.12, sides = 12, bevel = 0.02, color = JOINT }
end

--- A piece: its slate, pipes and flanges, with the glass of the water under the joint "Water".
function parts.piece(options)
  local shapes, waters = { parts.tile() }, {}
  for _, run in ipairs(options.runs) do
    local pipe, water = parts.run(run, options.bends)
    shapes[#shapes + 1] = pipe
    waters[#waters + 1] = shape.tube(water)
  end
  for _, exit in ipairs(options.exits) do shapes[#shapes + 1] = parts.flange(exit) end
  for _, extra in ipairs(options.extra or {}) do shapes[#shapes + 1] = extra end
  return shape.model { color = PIPE, floor = false,
    shapes,
    shape.joint "Water" { color = "#FFFFFF", waters },
  }
end

return parts
