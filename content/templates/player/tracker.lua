-- The arrow that leads the player to the tracked quest's goal. It rides under the player until the
-- game starts, and then only keeps the player's position, turning along the way to the goal.
return node "Tracker" {
  Tracker { arrow = ref "Arrow" },
  -- Ahead of the feet, where the player's shadow does not hide it. A camera that looks at something
  -- else than the player leaves it out.
  layers.put(layers.with_player, model "models/player/trail_arrow" { name = "Arrow", position = { 0, 0, 0.9 } }),
}
