-- The virus terminals of the Works' hall, played by touch: a game won, a game lost and tried again,
-- a game left and one cut short by a restart (each comes back afresh), the plain terminal, the camera
-- terminal's view, and games of random taps, which always end or can go on.
local play = require "_play"
local shell = require "_shell"

local virus = {}

local places = require("_content").places "works_hall"

local FRONT = 1.6 -- Where the player stops in front of a terminal, before using it.
local COLUMNS, ROWS = 7, 5
local THINKING = 0.6 -- Seconds after a turn, by which a tutorial that it raised is on the screen.

virus.terminals = {
  game = { name = "VirusGame", place = "virus_game", id = "STATIC_SCENE_20" },
  plain = { name = "VirusPlain", place = "virus_plain", id = "STATIC_SCENE_21" },
  cameras = { name = "VirusCameras", place = "virus_cameras", id = "STATIC_SCENE_22" },
}

local function front_of(place)
  local turn = math.rad(place.turn)
  return { place.at[1] + FRONT * math.sin(turn), 0, place.at[2] + FRONT * math.cos(turn) }
end

--- What opens the hall's rooms: its fuse box mended, and room 2's board, which opens room 3, solved.
virus.open_rooms = {
  { GlobalID = "STATIC_SCENE_32", ObjectID = -1, TypeObject = 9, IsFinished = true },
  { GlobalID = "STATIC_SCENE_12", ObjectID = -1, TypeObject = 8, IsFinished = true },
}

--- Into the hall in front of a terminal, with its rooms open, in English or another language.
function virus.start(terminal, language)
  local place = places[terminal.place]
  quit()
  start { save = make_save { location = "works_hall", at = front_of(place), turn = place.turn + 180, objects = virus.open_rooms },
    time_of_day = "13:00" }
  if language then
    shell.reach_menu()
    shell.choose_language(language)
  end
  play.enter()
end

--- Walks up to the terminal and uses it: its main screen comes up.
function virus.use(terminal)
  walk_to(front_of(places[terminal.place]), 0.4)
  wait_until "ActionButton"
  tap "ActionButton"
  wait_until(terminal.name .. "Screen/Main/Hack")
  wait(1)
end

local function on_screen(terminal, path) return terminal.name .. "Screen/" .. path end

local function cell(terminal, x, y) return on_screen(terminal, ("Cell_%d_%d"):format(x, y)) end

local function state_of(terminal, x, y)
  for _, state in ipairs { "Open", "Selected", "Blocked" } do
    if visible(cell(terminal, x, y) .. "/" .. state) then return state end
  end
  return "Close"
end

--- The board's open cells, each with its HP and attack (0 for one without a kind).
function virus.open_cells(terminal)
  local open = {}
  for x = 0, COLUMNS - 1 do
    for y = 0, ROWS - 1 do
      if state_of(terminal, x, y) == "Open" then
        local path = cell(terminal, x, y)
        local hp = visible(path .. "/Hp") and tonumber(text(path .. "/HpText")) or 0
        local attack = visible(path .. "/Attack") and tonumber(text(path .. "/AttackText")) or 0
        open[#open + 1] = { x = x, y = y, path = path, hp = hp, attack = attack }
      end
    end
  end
  return open
end

--- Reads every tutorial message that is waiting. The first is kept as a picture, if it is named.
function virus.read_tutorials(terminal, picture)
  local read = 0
  while visible(on_screen(terminal, "Tutorial/Read")) do
    if picture and read == 0 then screenshot(picture) end
    tap(on_screen(terminal, "Tutorial/Read"))
    read = read + 1
    wait(THINKING)
  end
  return read
end

--- Whether the game has ended, and how: "won", "lost", or nil while it goes on.
function virus.outcome(terminal)
  if visible(on_screen(terminal, "Won")) then return "won" end
  if visible(on_screen(terminal, "Lost")) then return "lost" end
end

function virus.hack(terminal)
  tap(on_screen(terminal, "Main/Hack"))
  wait(THINKING)
  virus.read_tutorials(terminal)
end

local function use_items(terminal)
  for slot = 1, 3 do
    local path = on_screen(terminal, "Slot" .. slot)
    if visible(path .. "/Icon") then
      tap(path)
      wait_until(on_screen(terminal, "Question/Use"))
      tap(on_screen(terminal, "Question/Use"))
      wait(0.2)
    end
  end
end

--- The virus's own HP and attack, as its panel shows them.
local function virus_reading(terminal)
  return tonumber(text(on_screen(terminal, "Virus/Health/Text"))), tonumber(text(on_screen(terminal, "Virus/Strength/Text")))
end

--- One turn as a careful player takes it. The node lies in the far columns, so free cells are taken
--- on the way there, the furthest first; the node is fought as soon as the virus can outlast it;
--- otherwise the enemy that would cost least, with the items used before the fight.
function virus.best_turn(terminal, picture)
  local open = virus.open_cells(terminal)
  expect(#open > 0, "a game that goes on always has a cell to take")
  local hp, attack = virus_reading(terminal)
  local function cost(each)
    if each.hp == 0 then return -1000 - each.x end
    return (math.ceil(each.hp / math.max(attack, 1)) - 1) * each.attack - each.x
  end
  local best
  for _, each in ipairs(open) do
    if not best or cost(each) < cost(best) then best = each end
  end
  for _, each in ipairs(open) do
    if visible(each.path .. "/Glow") and best.hp > 0 and cost(each) + each.x < hp then best = each end
  end
  if best.hp > 0 then use_items(terminal) end
  tap(best.path)
  wait(THINKING)
  return virus.read_tutorials(terminal, picture)
end

--- One turn straight at the strongest enemy in sight, with no care for the virus.
function virus.reckless_turn(terminal)
  local open, worst = virus.open_cells(terminal), nil
  for _, each in ipairs(open) do
    if not worst or each.attack > worst.attack then worst = each end
  end
  tap(worst.path)
  wait(THINKING)
  virus.read_tutorials(terminal)
end

--- Plays the board until it ends. Gives the outcome.
function virus.play_out(terminal, turn)
  for _ = 1, 400 do
    local ended = virus.outcome(terminal)
    if ended then return ended end
    turn(terminal)
  end
  error "the game neither ended nor stopped offering turns"
end

--- Wins a game on the terminal with the board, trying again after each loss. Gives the tries.
function virus.win(terminal)
  for try = 1, 12 do
    virus.hack(terminal)
    local ended = virus.play_out(terminal, virus.best_turn)
    if ended == "won" then return try end
    tap(on_screen(terminal, "Lost/Again"))
    wait(0.3)
  end
  error "no game of twelve was won"
end

--- Taps at random over the board, its items and its buttons, until the game ends or is left.
function virus.random_taps(terminal, seed)
  math.randomseed(seed)
  for _ = 1, 600 do
    local ended = virus.outcome(terminal)
    if ended then return ended end
    if not visible(on_screen(terminal, "Board")) then return "left" end
    virus.read_tutorials(terminal)
    if visible(on_screen(terminal, "Question/Use")) then
      tap(on_screen(terminal, math.random() < 0.5 and "Question/Use" or "Question/No"))
    else
      expect(#virus.open_cells(terminal) > 0, "a game that goes on always has a cell to take")
      local roll = math.random()
      if roll < 0.003 then
        tap(on_screen(terminal, "BoardClose"))
      elseif roll < 0.08 then
        tap(on_screen(terminal, "Slot" .. math.random(1, 3)))
      else
        tap(cell(terminal, math.random(0, COLUMNS - 1), math.random(0, ROWS - 1)))
      end
    end
    wait(0.1)
  end
  error "six hundred taps and the game has neither ended nor been left"
end

--- Whether the board is as a new game leaves it: the corner taken, its two neighbours open, and
--- all else hidden.
function virus.is_fresh(terminal)
  for x = 0, COLUMNS - 1 do
    for y = 0, ROWS - 1 do
      local wanted = (x == 0 and y == 0) and "Selected" or ((x + y == 1) and "Open" or "Close")
      if state_of(terminal, x, y) ~= wanted then return false end
    end
  end
  return true
end

-- Whole scenes. Each begins with the player in the hall, free; `virus.start` puts one in front of a
-- terminal, on a new save.

--- A game won by touch, after the opening tutorial; the station is saved as solved.
function virus.won_game(language)
  local terminal = virus.terminals.game
  local suffix = language and "-" .. language or ""
  virus.use(terminal)
  screenshot("virus-main" .. suffix)
  -- Left at once, while the first messages wait their half second: the next board forgets those of
  -- the old board's cells, and explains the virus all the same.
  tap(on_screen(terminal, "Main/Hack"))
  tap(on_screen(terminal, "BoardClose"))
  expect(visible(on_screen(terminal, "Main/Hack")), "the board is left for the main screen")
  tap(on_screen(terminal, "Main/Hack"))
  wait(THINKING)
  -- The opening message comes once on a device; those of the kinds once in each language.
  expect(language or visible(on_screen(terminal, "Tutorial/Read")), "the first game explains the virus")
  virus.read_tutorials(terminal, "virus-tutorial" .. suffix)
  expect(virus.is_fresh(terminal), "a game starts from the corner")
  screenshot("virus-board" .. suffix)
  local kind_pictured, play_pictured = false, false
  local ended = virus.play_out(terminal, function()
    if virus.best_turn(terminal, not kind_pictured and "virus-kind" .. suffix) > 0 then kind_pictured = true end
    if not play_pictured and #virus.open_cells(terminal) >= 4 then
      screenshot("virus-play" .. suffix)
      play_pictured = true
    end
  end)
  while ended ~= "won" do
    tap(on_screen(terminal, "Lost/Again"))
    wait(0.3)
    virus.hack(terminal)
    ended = virus.play_out(terminal, virus.best_turn)
  end
  screenshot("virus-won" .. suffix)
  tap(on_screen(terminal, "Won/Done"))
  wait_until "ActionButton"
  wait(1.5)
  expect(play.saved_object(terminal.id).IsFinished, "the terminal is saved as hacked")
end

--- The board's screens in another language: its tutorials, a few turns, and the way out.
function virus.board_pictures(language)
  local terminal = virus.terminals.game
  virus.use(terminal)
  screenshot("virus-main-" .. language)
  virus.hack(terminal)
  screenshot("virus-board-" .. language)
  local kind_pictured = false
  for _ = 1, 6 do
    if virus.outcome(terminal) then break end
    if virus.best_turn(terminal, not kind_pictured and "virus-kind-" .. language) > 0 then kind_pictured = true end
  end
  if not virus.outcome(terminal) then
    screenshot("virus-play-" .. language)
    tap(on_screen(terminal, "BoardClose"))
  end
  if visible(on_screen(terminal, "Won/Done")) then tap(on_screen(terminal, "Won/Done")) end
  if visible(on_screen(terminal, "Lost/Again")) then tap(on_screen(terminal, "Lost/Again")) end
  if visible(on_screen(terminal, "Main/Leave")) then tap(on_screen(terminal, "Main/Leave")) end
  wait_until "ActionButton"
end

--- A game lost, and the next one begun afresh from the lost panel.
function virus.lost_game()
  local terminal = virus.terminals.game
  local ended
  for try = 1, 12 do
    -- A won terminal stays hacked, so a lucky game is played again from a new start.
    if try > 1 then virus.start(terminal) end
    virus.use(terminal)
    virus.hack(terminal)
    ended = virus.play_out(terminal, virus.reckless_turn)
    if ended == "lost" then break end
  end
  expect(ended == "lost", "a reckless virus loses")
  screenshot "virus-lost"
  tap(on_screen(terminal, "Lost/Again"))
  wait(0.3)
  expect(visible(on_screen(terminal, "Main/Hack")), "back at the main screen")
  virus.hack(terminal)
  expect(virus.is_fresh(terminal), "the next game is a new one")
  tap(on_screen(terminal, "BoardClose"))
  tap(on_screen(terminal, "Main/Leave"))
  wait_until "ActionButton"
end

--- A game left part way, and one cut short by quitting: each comes back as a new game.
function virus.left_games()
  local terminal = virus.terminals.game
  virus.use(terminal)
  virus.hack(terminal)
  for _ = 1, 3 do
    if not virus.outcome(terminal) then virus.best_turn(terminal) end
  end
  expect(not virus.is_fresh(terminal), "a few turns in")
  tap(on_screen(terminal, "BoardClose"))
  expect(visible(on_screen(terminal, "Main/Hack")), "the board is left for the main screen")
  tap(on_screen(terminal, "Main/Leave"))
  wait_until "ActionButton"
  virus.use(terminal)
  virus.hack(terminal)
  expect(virus.is_fresh(terminal), "a left game is not taken up again")

  for _ = 1, 3 do
    if not virus.outcome(terminal) then virus.best_turn(terminal) end
  end
  play.resume { after = 60 }
  virus.use(terminal)
  virus.hack(terminal)
  expect(virus.is_fresh(terminal), "after a restart, a game begins afresh")
  expect(not play.saved_object(terminal.id).IsFinished, "and the terminal is still to be hacked")
  tap(on_screen(terminal, "BoardClose"))
  tap(on_screen(terminal, "Main/Leave"))
  wait_until "ActionButton"
end

--- The plain terminal's hack, and the camera terminal's view once it is hacked.
function virus.camera_view(language)
  local suffix = language and "-" .. language or ""
  local terminal = virus.terminals.cameras
  virus.use(terminal)
  expect(not visible(on_screen(terminal, "Main/Cameras")), "the cameras wait for the hack")
  tap(on_screen(terminal, "Main/Hack"))
  wait(0.5)
  screenshot("virus-hacking" .. suffix)
  wait_until(on_screen(terminal, "Won/Done"), 5)
  screenshot("virus-won-plain" .. suffix)
  tap(on_screen(terminal, "Won/Done"))
  wait_until "ActionButton"
  virus.use(terminal)
  tap(on_screen(terminal, "Main/Cameras"))
  wait(0.5)
  expect_equal(text(on_screen(terminal, "CamView/Number")), "1/4")
  screenshot("virus-cameras" .. suffix)
  tap(on_screen(terminal, "CamView/Previous"))
  expect_equal(text(on_screen(terminal, "CamView/Number")), "4/4")
  tap(on_screen(terminal, "CamView/Next"))
  tap(on_screen(terminal, "CamView/Next"))
  wait(0.3)
  screenshot("virus-cameras-2" .. suffix)
  tap(on_screen(terminal, "CamView/CamClose"))
  expect(visible(on_screen(terminal, "Main/Hack")), "closing the view goes back to the main screen")
  tap(on_screen(terminal, "Main/Leave"))
  wait_until "ActionButton"
end

--- Seeded games of random taps on the board: each is won, lost or left, and never stuck.
function virus.random_games(seeds)
  local terminal = virus.terminals.game
  virus.use(terminal)
  for _, seed in ipairs(seeds) do
    virus.hack(terminal)
    local ended = virus.random_taps(terminal, seed)
    log(("random taps %d: %s"):format(seed, ended))
    if ended == "won" then
      tap(on_screen(terminal, "Won/Done"))
      wait_until "ActionButton"
      virus.use(terminal)
      return
    elseif ended == "lost" then
      tap(on_screen(terminal, "Lost/Again"))
    end
    wait(0.3)
  end
end

return virus
