-- The pipe boards of the Works' hall, played by touch: the lesson, and a board of each size, solved,
-- left part way and in the second before a solve counts, and taken up again after a restart.
local play = require "_play"

local pipe = {}

local FRONT = 1.2

local places = require("_content").places "works_hall"

pipe.boards = {
  { name = "PipeSmall", place = "pipe_small", id = "STATIC_SCENE_11" },
  { name = "PipeMedium", place = "pipe_medium", id = "STATIC_SCENE_12" },
  { name = "PipeLarge", place = "pipe_large", id = "STATIC_SCENE_13" },
  -- Ilya's last two, in the main hall, with three ends each.
  { name = "PipeRiver", place = "pipe_river", id = "STATIC_SCENE_14" },
  { name = "PipeFurnace", place = "pipe_furnace", id = "STATIC_SCENE_15" },
}

-- The sides each kind opens to, unturned.
local EXITS = {
  [0] = { { -1, 0 }, { 1, 0 } },
  [1] = { { 1, 0 }, { 0, 1 } },
  [2] = { { -1, 0 }, { 1, 0 }, { 0, 1 } },
  [3] = { { 1, 0 } },
  [4] = { { -1, 0 } },
}

local function turned(kind, angle)
  local radians, exits = math.rad(angle), {}
  for index, exit in ipairs(EXITS[kind]) do
    local c, s = math.cos(radians), math.sin(radians)
    exits[index] = { math.floor(exit[1] * c - exit[2] * s + 0.5), math.floor(exit[1] * s + exit[2] * c + 0.5) }
  end
  return exits
end

local function opens(kind, angle, dx, dy)
  for _, exit in ipairs(turned(kind, angle)) do
    if exit[1] == dx and exit[2] == dy then return true end
  end
  return false
end

local function key(x, y) return x .. "," .. y end

-- The taps on each board since it was made or loaded: its turns live only in the running game.
local taken = {}

--- Taps a piece of a board, and keeps count.
local function tap_piece(name, x, y)
  taken[name] = taken[name] or {}
  taken[name][key(x, y)] = (taken[name][key(x, y)] or 0) + 1
  tap(name .. "/Pipe_" .. x .. "_" .. y)
end

--- On a new board, none of the taps count any more.
local function forget_taps(name) taken[name] = nil end

--- The board as it was made, from the save, with the taps since: each cell's kind and turn.
function pipe.saved_board(id, name)
  local record = play.saved_object(id)
  expect(record and record.Pipe and #record.Pipe > 0, id .. " has a saved board")
  local board = { cells = {}, ends = {}, record = record }
  for _, piece in ipairs(record.Pipe) do
    local x, y = piece.position.x, piece.position.y
    local taps = name and taken[name] and taken[name][key(x, y)] or 0
    board.cells[key(x, y)] = { kind = piece.type, angle = (piece.rotationZ - 90 * taps) % 360, x = x, y = y }
    if piece.type == 3 then board.start = { x, y } end
    if piece.type == 4 then board.ends[#board.ends + 1] = { x, y } end
  end
  return board
end

--- Turns for the inner pieces that lead the water to every end, found by a search along paths: a
--- path for each end in turn, through the turns that the paths before it have fixed.
function pipe.solve(board)
  local fixed = {}
  local solve_from
  local function path(x, y, fromx, fromy, goal, seen, after)
    local cell = board.cells[key(x, y)]
    if not cell or seen[key(x, y)] then return false end
    if cell.kind == 4 then
      return x == goal[1] and y == goal[2] and opens(4, 0, fromx - x, fromy - y) and after()
    end
    if cell.kind == 3 then return false end
    seen[key(x, y)] = true
    local was = fixed[key(x, y)]
    for _, angle in ipairs(was and { was } or { 0, 90, 180, 270 }) do
      if opens(cell.kind, angle, fromx - x, fromy - y) then
        fixed[key(x, y)] = angle
        for _, exit in ipairs(turned(cell.kind, angle)) do
          local nx, ny = x + exit[1], y + exit[2]
          if not (nx == fromx and ny == fromy) and path(nx, ny, x, y, goal, seen, after) then return true end
        end
      end
    end
    fixed[key(x, y)] = was
    seen[key(x, y)] = nil
    return false
  end
  solve_from = function(index)
    local goal = board.ends[index]
    if not goal then return true end
    local sx, sy = board.start[1], board.start[2]
    return path(sx + 1, sy, sx, sy, goal, {}, function() return solve_from(index + 1) end)
  end
  expect(solve_from(1), "the board can be solved")
  return fixed
end

--- Whether the counter of every end shows it full.
local function ends_full(board, name)
  for _, goal in ipairs(board.ends) do
    local shown = text(name .. "/Pipe_" .. goal[1] .. "_" .. goal[2] .. "/Counter/Text")
    local got, need = shown:match("^(%d+)/(%d+)$")
    if not got or got ~= need then return false end
  end
  return true
end

--- Taps each piece round to its turn in `wanted`, until the water reaches every end: each tap turns it a quarter the other way.
function pipe.turn_to(board, name, wanted)
  local order = {}
  for cellkey in pairs(wanted) do order[#order + 1] = cellkey end
  table.sort(order)
  for _, cellkey in ipairs(order) do
    local cell, angle = board.cells[cellkey], wanted[cellkey]
    local taps = math.floor(((cell.angle - angle) % 360) / 90 + 0.5) % 4
    for _ = 1, taps do
      -- The water may find its way before the last turn, and the board lets the player go.
      if not visible "PipePuzzleMenu/Leave" then return end
      tap_piece(name, cell.x, cell.y)
      wait(0.35)
      if ends_full(board, name) then return end
    end
    cell.angle = angle
  end
end

--- Walks up to a station's spot and uses it.
function pipe.use(place)
  local spot = places[place]
  local yaw = math.rad(spot.turn)
  walk_to({ spot.at[1] + FRONT * math.sin(yaw), 0, spot.at[2] + FRONT * math.cos(yaw) }, 0.4)
  wait(0.5)
  tap "ActionButton"
  wait_until("PipePuzzleMenu/Leave", 5)
  wait(1.5)
end

function pipe.leave()
  tap "PipePuzzleMenu/Leave"
  wait_until("Joystick", 3)
end

local function at_station() return visible "PipePuzzleMenu/Leave" end

--- The lesson: its hints, then the first piece twice and each other once; the end fills and the
--- station lets the player go.
function pipe.tutorial(shot)
  pipe.use "pipe_tutorial"
  for step = 1, 3 do
    wait_until("TutorialMenu/Ok", 5)
    if step == 2 and shot then screenshot(shot .. "-lesson") end
    tap "TutorialMenu/Ok"
    wait(0.6)
  end
  -- Out of turn, nothing moves.
  tap "PipeTutorial/Piece2"
  wait(0.5)
  for _, name in ipairs { "Piece1", "Piece1", "Piece2", "Piece3", "Piece4", "Piece5" } do
    tap("PipeTutorial/" .. name)
    wait(0.5)
  end
  if shot then screenshot(shot .. "-tutorial-solved") end
  wait_until("Joystick", 4)
  wait(1.5) -- The save is written a second later.
  expect(play.saved_object("STATIC_SCENE_10").IsFinished, "the lesson is saved as done")
end

--- Leaves the lesson part way; it is as authored again, and can be done after all.
function pipe.tutorial_left()
  pipe.use "pipe_tutorial"
  while visible "TutorialMenu/Ok" do tap "TutorialMenu/Ok" wait(0.6) end
  tap "PipeTutorial/Piece1"
  wait(0.5)
  pipe.leave()
  wait(1.5)
  expect(not play.saved_object("STATIC_SCENE_10").IsFinished, "a lesson left is not done")
end

--- Looks at the lesson and at each board in play, and leaves each of them as it is.
function pipe.look_at_all(shot)
  pipe.use "pipe_tutorial"
  wait_until("TutorialMenu/Ok", 5)
  tap "TutorialMenu/Ok"
  wait(0.8)
  screenshot(shot .. "-lesson")
  while visible "TutorialMenu/Ok" do tap "TutorialMenu/Ok" wait(0.6) end
  pipe.leave()
  for _, board_info in ipairs(pipe.boards) do
    -- A solved board, such as room 2's that opened the control room, is not used again.
    local saved = play.saved_object(board_info.id)
    if not (saved and saved.IsFinished) then
      pipe.use(board_info.place)
      screenshot(shot .. "-" .. board_info.name .. "-in-play")
      pipe.leave()
    end
  end
end

--- Does the rest of the lesson, but leaves in the second before it counts: it is not done, and is
--- as it was laid again. `taps` are the turns that it still needs.
function pipe.tutorial_left_in_finish(taps)
  pipe.use "pipe_tutorial"
  while visible "TutorialMenu/Ok" do tap "TutorialMenu/Ok" wait(0.6) end
  for _, name in ipairs(taps) do
    tap("PipeTutorial/" .. name)
    wait(0.4)
  end
  pipe.leave()
  wait(2)
  expect(not play.saved_object("STATIC_SCENE_10").IsFinished, "a lesson left in its last second is not done")
  local usable = false
  for _, object in ipairs(usables()) do usable = usable or object.name == "PipeTutorial" end
  expect(usable, "and it can be used again")
end

--- Solves a board by touch, and takes a picture of it as the water reaches its ends.
function pipe.solve_board(board_info, shot)
  -- The random taps may have solved it already; a solved board is not used again.
  if play.saved_object(board_info.id).IsFinished then return end
  pipe.use(board_info.place)
  local board = pipe.saved_board(board_info.id, board_info.name)
  pipe.turn_to(board, board_info.name, pipe.solve(board))
  -- Within the second that the water takes to count.
  if shot then screenshot(shot .. "-" .. board_info.name .. "-solved") end
  wait_until("Joystick", 4)
  wait(1.5)
  expect(play.saved_object(board_info.id).IsFinished, board_info.name .. " is saved as solved")
end

--- Solves a board, but leaves within the second before the solve counts: it gets a new board.
function pipe.leave_in_win_check(board_info)
  pipe.use(board_info.place)
  local board = pipe.saved_board(board_info.id, board_info.name)
  local before = board.record.Pipe
  pipe.turn_to(board, board_info.name, pipe.solve(board))
  pipe.leave()
  forget_taps(board_info.name)
  wait(3)
  local after = play.saved_object(board_info.id)
  expect(not after.IsFinished, "a solve after leaving does not count")
  local same = #after.Pipe == #before
  for index = 1, math.min(#after.Pipe, #before) do
    local a, b = after.Pipe[index], before[index]
    same = same and a.type == b.type and a.position.x == b.position.x and a.position.y == b.position.y
      and a.rotationZ == b.rotationZ
  end
  expect(not same, "the board is made anew")
end

--- Turns a few pieces, restarts, and finds the board as it was made.
function pipe.restart_mid_board(board_info)
  pipe.use(board_info.place)
  local before = pipe.saved_board(board_info.id).record.Pipe
  for x = 1, 2 do tap_piece(board_info.name, x, 0) wait(0.35) end
  play.resume {}
  taken = {} -- Every board comes back as it was made.
  local after = play.saved_object(board_info.id).Pipe
  expect_equal(#after, #before)
  for index = 1, #before do expect_equal(after[index].rotationZ, before[index].rotationZ) end
  pipe.use(board_info.place)
  pipe.leave()
end

--- Random taps on every inner piece of a board, by the journey's seed; it ends solved or left.
function pipe.random_taps(board_info, taps, shot)
  pipe.use(board_info.place)
  if shot then screenshot(shot .. "-" .. board_info.name .. "-in-play") end
  local board = pipe.saved_board(board_info.id)
  local inner = {}
  for _, cell in pairs(board.cells) do
    if cell.kind < 3 then inner[#inner + 1] = cell end
  end
  table.sort(inner, function(a, b) return a.x * 100 + a.y < b.x * 100 + b.y end)
  for _ = 1, taps do
    if not at_station() then break end
    local cell = inner[math.random(#inner)]
    tap_piece(board_info.name, cell.x, cell.y)
    wait(0.05 + math.random() * 0.3)
  end
  wait(1.5)
  if at_station() then pipe.leave() end
  expect(visible "Joystick", "the player is free again")
end

return pipe
