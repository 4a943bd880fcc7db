-- A guard that only goes about its work, and never minds the player.
return RobotData { robotType = "Neutral" }
