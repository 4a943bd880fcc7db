-- The sorting game at a recycling machine, played by touch. Each function plays one scene of it, from
-- a player who stands near a machine with rubbish in the bag. The machine goes by its node name; its
-- tubes are Tube1 to Tube7, and a piece's node is named after its kind.
local play = require "_play"

local sort = {}

sort.STATION = "RecyclingStation"
local KINDS = { "Plastic", "Metal", "Organic", "Rubble", "Wood" }
local TUBES, CAPACITY = 7, 4
local CLOSING = 3.2 -- From the last sorted kind to the machine's call, with a little to spare.

local function has_job(record) return record and record.Sort and (record.Sort.startSortRecipe or "") ~= "" end

local function tube_path(index) return ("%s/Tube%d"):format(sort.STATION, index) end

--- Walks up to the machine and taps the action button.
function sort.use()
  walk_to(sort.STATION)
  wait(0.5)
  tap "ActionButton"
end

--- Walks up to the machine and uses it; the menu shows the rubbish in the bag.
function sort.open()
  sort.use()
  wait_until(function() return visible "GarbageSortMenu/Window" end, 5)
  wait(1.5) -- The camera settles on the board.
end

--- Chooses the rubbish in a cell of the menu and sorts it; waits until every piece has landed.
function sort.choose(cell)
  tap("GarbageSortMenu/Cell" .. (cell or 1))
  wait_until(function() return visible "ItemPopup/Give" end, 2)
  tap "ItemPopup/Give"
  wait_until(function() return visible "GarbageSortMenu/Return" end, 2)
  wait(2)
end

--- What the tubes in play hold, by kind, bottom first; and their numbers.
function sort.board()
  local tubes, shown = {}, {}
  for index = 1, TUBES do
    if visible(tube_path(index) .. "/Glass") then
      local held = {}
      for slot = 1, CAPACITY do
        for _, kind in ipairs(KINDS) do
          if visible(("%s/Slot%d/%s"):format(tube_path(index), slot, kind)) then held[#held + 1] = kind end
        end
      end
      tubes[#tubes + 1], shown[#shown + 1] = held, index
    end
  end
  return tubes, shown
end

local function full(tube)
  if #tube ~= CAPACITY then return false end
  for _, kind in ipairs(tube) do
    if kind ~= tube[1] then return false end
  end
  return true
end

--- How many pieces a pour moves, or nil when it cannot be made. A full tube of one kind is done.
local function pour(tubes, from, to)
  local source, target = tubes[from], tubes[to]
  if from == to or #source == 0 or full(source) or #target >= CAPACITY then return nil end
  local kind = source[#source]
  if #target > 0 and target[#target] ~= kind then return nil end
  local moved = 0
  while #source > 0 and source[#source] == kind and #target < CAPACITY do
    target[#target + 1], source[#source] = kind, nil
    moved = moved + 1
  end
  return moved
end

local function copy(tubes)
  local copied = {}
  for index, tube in ipairs(tubes) do copied[index] = { table.unpack(tube) } end
  return copied
end

local function key(tubes)
  local parts = {}
  for index, tube in ipairs(tubes) do parts[index] = table.concat(tube, ",") end
  return table.concat(parts, "|")
end

local function sorted(tubes)
  for _, tube in ipairs(tubes) do
    if #tube > 0 and not full(tube) then return false end
  end
  return true
end

--- A way through, as a list of { from, to, moved } by position among the tubes in play.
function sort.solve(tubes)
  local seen, moves = {}, {}
  local function search(state)
    if sorted(state) then return true end
    if seen[key(state)] then return false end
    seen[key(state)] = true
    for from = 1, #state do
      for to = 1, #state do
        local next_state = copy(state)
        local moved = pour(next_state, from, to)
        if moved then
          moves[#moves + 1] = { from, to, moved }
          if search(next_state) then return true end
          moves[#moves] = nil
        end
      end
    end
    return false
  end
  expect(search(copy(tubes)), "every deal can be sorted")
  return moves
end

--- Taps a tube.
function sort.tap_tube(index) tap({ tube_path(index), 0, 90 }) end

--- Pours from one tube to another by two taps, and waits for the pieces to land.
function sort.pour(from, to, moved)
  sort.tap_tube(from)
  wait(0.2)
  sort.tap_tube(to)
  wait(0.5 * (moved or CAPACITY) + 1.2)
end

--- Plays the game through but for its last move, which `last` makes (it pours by default).
function sort.play_through(last)
  local tubes, shown = sort.board()
  local moves = sort.solve(tubes)
  for number, move in ipairs(moves) do
    if number == #moves and last then return last(shown[move[1]], shown[move[2]], move[3]) end
    sort.pour(shown[move[1]], shown[move[2]], move[3])
  end
end

--- Undoes the last move, and waits for it.
function sort.undo()
  tap "GarbageSortMenu/Return"
  wait(3.2)
end

--- The bag's count of an item, by its id, from the save.
function sort.count(item_id)
  local count = 0
  for _, stack in ipairs(save().inventory.mainInventory.data or {}) do
    if stack.id == item_id then count = count + stack.count end
  end
  return count
end

--- The machine's saved record.
function sort.saved(global_id) return play.saved_object(global_id) end

--- Waits out the machine's closing, after the last kind has been sorted.
function sort.wait_closing() wait(CLOSING) end

--- Leaves by the close button of the board.
function sort.leave()
  tap "GarbageSortMenu/ExitSort"
  wait_until(function() return visible "Joystick" end, 5)
end

--- A sort by touch: three moves and their undos, of which the fourth is paid in energy, then the game
--- won and what it gave collected at the machine. `price` is the energy that a paid undo costs.
function sort.sort_and_collect(global_id, trash_id, price)
  sort.open()
  screenshot "sort-menu"
  sort.choose(1)
  screenshot "sort-board"
  local function energy() return tonumber(text("EnergyBar/Text"):match "^(%d+)") end
  for undo = 1, 4 do
    local tubes, shown = sort.board()
    local moves = sort.solve(tubes)
    sort.pour(shown[moves[1][1]], shown[moves[1][2]], moves[1][3])
    local before = energy()
    sort.undo()
    if undo == 3 then
      expect(visible "GarbageSortMenu/Price", "the next undo has a price")
      screenshot "sort-undo-priced"
    end
    -- Energy comes back by itself meanwhile, a point at a time.
    local paid = before - energy()
    expect(paid == (undo == 4 and price or 0) or paid == (undo == 4 and price - 1 or -1),
      ("undo %d cost %d energy"):format(undo, paid))
  end
  local bags = sort.count(trash_id)
  sort.play_through()
  screenshot "sort-sorted"
  -- In the closing seconds the board takes no more taps: an undo, which would cost energy now, and
  -- a pour after it would sort the game a second time.
  local before = energy()
  sort.tap_tube(1)
  tap "GarbageSortMenu/Return"
  sort.tap_tube(2)
  sort.tap_tube(1)
  sort.wait_closing()
  -- A quest that asked for the sort may reward it as the player comes away.
  wait_until(function() return visible "Joystick" or visible "RewardMenu/Collect" end, 5)
  if visible "RewardMenu/Collect" then
    tap "RewardMenu/Collect"
    wait_until("Joystick", 3)
  end
  wait(1.5) -- The goods reach the machine, and the save is written.
  expect(energy() >= before, "no undo was paid for")
  expect_equal(sort.count(trash_id), bags - 1)
  local record = sort.saved(global_id)
  expect(has_job(record), "the job is saved")
  expect(#record.Inventory > 0, "the goods wait in the machine")
  sort.use()
  wait(1.5)
  expect(not visible "GarbageSortMenu", "collecting opens no menu")
  record = sort.saved(global_id)
  expect(#(record.Inventory or {}) == 0, "the goods are in the bag")
end

--- Leaves in the middle of a game: the rubbish stays in the bag.
function sort.leave_mid_game(trash_id)
  local before = sort.count(trash_id)
  sort.open()
  sort.choose(1)
  local tubes, shown = sort.board()
  local moves = sort.solve(tubes)
  sort.pour(shown[moves[1][1]], shown[moves[1][2]], moves[1][3])
  sort.tap_tube(shown[1])
  sort.leave()
  wait(1.5)
  expect_equal(sort.count(trash_id), before)

  -- The tube chosen then is not chosen in the next game: a tap on a spare tube pours nothing.
  sort.open()
  sort.choose(1)
  tubes, shown = sort.board()
  local dealt = key(tubes)
  sort.tap_tube(shown[#shown])
  wait(1.5)
  expect_equal(key((sort.board())), dealt)
  sort.leave()
end

--- Leaves in the closing seconds of a won game, and takes the rubbish out of its cell of the bag
--- before the machine calls: nothing is sorted, and the rubbish stays.
function sort.leave_while_closing_and_move(global_id, trash_id)
  local bag = require "_bag"
  local before = sort.count(trash_id)
  -- The menu offers the bag's first rubbish first, and there is no time to look for it later.
  bag.open()
  local cell, free = bag.find "Rubbish bag", bag.first_free()
  bag.close()
  sort.open()
  sort.choose(1)
  sort.play_through(function(from, to, moved)
    sort.tap_tube(from)
    wait(0.2)
    sort.tap_tube(to)
    wait(0.5 * moved + 0.6)
    sort.leave()
  end)
  bag.open()
  bag.move(cell, free)
  bag.close()
  sort.wait_closing()
  wait(1.5)
  expect_equal(sort.count(trash_id), before)
  expect(not has_job(sort.saved(global_id)), "no job is made")
end

--- Leaves in the closing seconds of a won game: the job is made all the same.
function sort.leave_while_closing(global_id, trash_id)
  local before = sort.count(trash_id)
  sort.open()
  sort.choose(1)
  sort.play_through(function(from, to, moved)
    sort.pour(from, to, moved)
    sort.leave()
  end)
  sort.wait_closing()
  wait(1.5)
  expect_equal(sort.count(trash_id), before - 1)
  expect(has_job(sort.saved(global_id)), "the job is made")
end

--- Restarts: first while a job waits at the machine, which waits there still, and is collected; then
--- in the middle of a game, after which the rubbish is back in the bag.
function sort.restart_mid_game(global_id, trash_id)
  local waiting = sort.saved(global_id)
  expect(has_job(waiting), "a job waits at the machine")
  play.resume { after = 5 }
  local record = sort.saved(global_id)
  expect(has_job(record) and record.Sort.startSortRecipe == waiting.Sort.startSortRecipe, "the job is back")
  expect_equal(#record.Inventory, #waiting.Inventory)
  screenshot "sort-job-waiting"
  expect(visible "Markers/Marker", "its marker is back over the machine")
  sort.use()
  wait(1.5)
  expect(not has_job(sort.saved(global_id)), "its goods are taken")
  expect(not visible "Markers/Marker", "and the marker goes")

  local before = sort.count(trash_id)
  sort.open()
  sort.choose(1)
  play.resume { after = 5 }
  expect_equal(sort.count(trash_id), before)
  expect(not has_job(sort.saved(global_id)), "a game in progress leaves nothing")
  expect(not visible "Markers/Marker", "and a machine without a job has no marker")
end

--- The menu and the board in play in another language, for their pictures.
function sort.pictures(suffix)
  sort.open()
  screenshot("sort-menu-" .. suffix)
  tap "GarbageSortMenu/Cell1"
  wait(0.5)
  screenshot("sort-popup-" .. suffix)
  tap "ItemPopup/Give"
  wait(2.5)
  local tubes, shown = sort.board()
  local moves = sort.solve(tubes)
  for number = 1, 4 do sort.pour(shown[moves[number][1]], shown[moves[number][2]], moves[number][3]) end
  sort.undo()
  sort.undo()
  sort.undo()
  screenshot("sort-board-" .. suffix)
  sort.leave()
end

--- Random taps on the tubes and the undo button, from a seed: the game ends sorted or is left, and
--- the player is never stuck.
function sort.random_taps(taps)
  sort.open()
  sort.choose(1)
  math.randomseed(seed())
  for _ = 1, taps do
    if not visible "GarbageSortMenu/Return" then break end
    local _, shown = sort.board()
    if #shown == 0 then break end
    if math.random(8) == 1 then tap "GarbageSortMenu/Return" else sort.tap_tube(shown[math.random(#shown)]) end
    wait(math.random() * 0.8)
  end
  wait(3.5)
  if visible "GarbageSortMenu/ExitSort" then sort.leave() end
  wait_until(function() return visible "Joystick" end, 6)
end

return sort
