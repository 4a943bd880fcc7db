-- How a trash robot moves: it rolls while "Forward" is up, from 0 standing to 1 at its pace, and
-- the trigger "DropTrash" tips its bin once. After the tip the bin is empty for the way back.

local function clip(name, at) return { clip = "models/robots/trash_robot/clips/" .. name, at = at } end

local function rolling(name, suffix)
  return { name = name, blendBy = "Forward", clips = { clip("Stand" .. suffix, 0), clip("Walk" .. suffix, 1) } }
end

return AnimationGraph {
  parameters = { "Forward" },
  triggers = { "DropTrash" },
  states = {
    rolling("Move", ""),
    { name = "Drop", clips = { clip "Drop" } },
    rolling("MoveEmpty", "Empty"),
  },
  transitions = {
    { from = { "Move" }, to = "Drop", when = { { parameter = "DropTrash" } }, fade = 0.15 },
    { from = { "Drop" }, to = "MoveEmpty", exitTime = 1, fade = 0.1 },
  },
}
