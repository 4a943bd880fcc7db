-- The pipe boards of the hall: the lesson by the gate, and a board of each size in the rooms, each
-- with its back to a wall.
local places = require "locations/works_hall/_places"
local boards = require "templates/puzzles/_pipe_boards"

local pieces = "templates/puzzles/pipes/"
local CELL = 0.36

local function placed(place, station)
  return node(station.name .. "Place") { position = { place.at[1], place.y or 0, place.at[2] }, rotation = { 0, place.turn, 0 },
    station,
  }
end

--- A piece of the lesson's board, in cell (x, y), turned as it is laid.
local function piece(name, kind, x, y, turn, extra)
  return use(pieces .. kind) { name = name, position = { CELL * (x + 0.5), CELL * (y + 0.5), 0 }, rotation = { 0, 0, turn },
    scale = { CELL, CELL, CELL }, extra or false }
end

local function area(key) return TutorialArea { key = key, size = { 190, 190 } } end

--- The lesson: from the inlet up and over and down again, then straight on to the outlet. The first
--- corner lies a half turn from its place, every other piece a quarter turn, all the other way.
local function lesson()
  local steps = {
    { Key = "PipeTutorial.Inlet", KeyText = "PipeInletHint", TypeUI = "ButtonOkClickable", ShowHand = false },
    { Key = "PipeTutorial.First", KeyText = "PipeTurnHint", TypeUI = "ButtonOkClickable", ShowHand = true },
    { Key = "PipeTutorial.Outlet", KeyText = "PipeOutletHint", TypeUI = "ButtonOkClickable", ShowHand = false },
  }
  local station = boards.station("PipeTutorial", TutorialPipePuzzleObject {
    globalID = "STATIC_SCENE_10",
    startPipe = ref "Inlet", endPipe = ref "Outlet", fx = ref "Glow",
    pipes = { ref "Piece1", ref "Piece2", ref "Piece3", ref "Piece4", ref "Piece5" },
    tutorialQuestUIStages = steps,
  }, { columns = 5, rows = 2, cell = CELL }, {
    node "Board" { position = { -2.5 * CELL, -CELL, 0 },
      piece("Inlet", "start", 0, 0, 0, area "PipeTutorial.Inlet"),
      piece("Piece1", "andle", 1, 0, 270, area "PipeTutorial.First"),
      piece("Piece2", "andle", 1, 1, 0),
      piece("Piece3", "andle", 2, 1, 270),
      piece("Piece4", "andle", 2, 0, 90),
      piece("Piece5", "line", 3, 0, 90),
      piece("Spare", "t", 3, 1, 180),
      piece("Outlet", "end", 4, 0, 0, area "PipeTutorial.Outlet"),
    },
    node "Glow" { active = false, position = { 0, 0, -0.15 },
      ParticleEmitter { materials = { "materials/spark" }, rate = 6, boxSize = { 5 * CELL, 2 * CELL, 0.05 }, speed = { 0.05, 0.15 },
        lifetime = { 1, 1.6 }, size = { 0.03, 0.06 }, startColor = "#9FE3FF" },
    },
  })
  return station
end

return {
  placed(places.pipe_tutorial, lesson()),
  placed(places.pipe_small, boards.generated("PipeSmall", { globalID = "STATIC_SCENE_11", size = { 4, 3 }, ends = { 1 }, cell = 0.36 })),
  -- Room 2's board opens the control room; the control room's is one of the main room's set.
  placed(places.pipe_medium, boards.generated("PipeMedium", { globalID = "STATIC_SCENE_12", size = { 5, 4 }, ends = { 1, 1 }, cell = 0.32 }) {
    PipePuzzleObject { onFinish = { call("Door3", "Unlock"), call("Room3", "Unlock") } },
  }),
  placed(places.pipe_large, boards.generated("PipeLarge", { globalID = "STATIC_SCENE_13", size = { 6, 5 }, ends = { 2, 1 }, cell = 0.28 }) {
    PipePuzzleObject { onFinish = { call("MainRoom", "CompletelyPuzzle") } },
  }),
  -- Ilya's last boards, once the hall runs, wider than the control room's: three ends on the river's, and
  -- two on the furnace's, one of which wants the water twice.
  placed(places.pipe_river, boards.generated("PipeRiver", { globalID = "STATIC_SCENE_14", size = { 7, 4 }, ends = { 1, 1, 1 }, cell = 0.28 })),
  placed(places.pipe_furnace, boards.generated("PipeFurnace", { globalID = "STATIC_SCENE_15", size = { 7, 5 }, ends = { 2, 1 }, cell = 0.26 })),
}
