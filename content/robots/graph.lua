-- How a guard robot moves: it stands, walks and runs by "Forward" (0, 1 and 2), and falls over for
-- as long as "Die" is set.
local function clip(name, at) return { clip = "models/robots/guard/clips/" .. name, at = at } end

return AnimationGraph {
  parameters = { "Forward", "Die" },
  states = {
    { name = "Move", blendBy = "Forward", clips = { clip("Idle", 0), clip("Walk", 1), clip("Run", 2) } },
    { name = "Fall", clips = { clip "Die" } },
  },
  transitions = {
    { to = "Fall", when = { { parameter = "Die" } }, fade = 0.2 },
    { from = { "Fall" }, to = "Move", when = { { parameter = "Die", equals = 0 } }, fade = 0.5 },
  },
}
