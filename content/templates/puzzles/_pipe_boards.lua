-- The pipe boards of the Works: a board of pieces in an iron frame on a stand, and the spots from which
-- the player works it. A station faces +Z; the board inside its frame faces the other way round, so
-- that water runs from the left to the right as the player sees it.
local layers = require "kit/layers"

local pieces = "templates/puzzles/pipes/"

local boards = {}

--- The frame for a board of `width` by `height` (in metres) whose middle is `middle` high.
local function frame(width, height, middle)
  return node "Stand" {
    model "models/puzzles/pipe_frame" { scale = { width, height, 1 }, position = { 0, middle, 0 } },
    model "models/puzzles/pipe_stand" { position = { 0, 0, -0.2 } },
    -- Behind the board, and not in the way of a tap on it.
    node "Solid" { layer = layers.ignore_rays,
      BoxCollider { size = { width + 0.3, middle + height / 2 + 0.2, 0.3 }, center = { 0, (middle + height / 2 + 0.2) / 2, -0.25 } },
    },
  }
end

--- What every station has: its icon, the spots in front, and the light on its face.
function boards.station(name, component, o, children)
  local width, height = o.columns * o.cell, o.rows * o.cell
  local middle = o.middle or 1.45
  -- Far enough back for the whole frame to show, with the field of view of the station.
  local distance = math.max(height * 1.35, width * 0.76) + 0.45
  component.objectKey = "STATIC_SCENE"
  component.actionSprite = "icons/actions/pipes"
  component.cameraPoint, component.playerMovePoint, component.cameraFov = ref "CameraPoint", ref "PlayerPoint", 55
  component.randiusView = 2.6
  component.randiusViewIsInteract = true
  return node(name) { component,
    frame(width + 0.24, height + 0.24, middle),
    node "Face" { position = { 0, middle, 0.02 }, rotation = { 0, 180, 0 },
      children or node "Board" { position = { -width / 2, -height / 2, 0 } },
    },
    -- The player's camera looks 15 degrees down, so it stands that much above the board's middle, and
    -- a little more, to keep the board below the hint at the top of the screen.
    node "CameraPoint" { position = { 0, middle + distance * math.tan(math.rad(15)) + 0.1 * height + 0.05, distance },
      rotation = { 0, 180, 0 } },
    node "PlayerPoint" { position = { 0, 0, 1.2 } },
    node "Lamp" { position = { 0, middle + height / 2 + 0.5, 0.7 }, Light { type = "Point", color = "#FFE6B8", intensity = 1.2, range = 4 } },
  }
end

--- A generated board of `size` = { columns, rows } inner cells.
function boards.generated(name, o)
  local columns, rows = o.size[1] + 2, o.size[2]
  return boards.station(name, PipePuzzleObject {
    globalID = o.globalID, size = o.size, cellSize = o.cell, cellSizeFactor = o.cell, root = ref "Board",
    useCount = true, countNeedExit = o.ends, bonusLenghtMinPath = o.size[1] * o.size[2] + (o.spare or 0),
    pipePrefabs = { pieces .. "line", pieces .. "andle", pieces .. "t" },
    startPipePrefab = pieces .. "start", endPipePrefab = pieces .. "end",
  }, { columns = columns, rows = rows, cell = o.cell })
end

return boards
