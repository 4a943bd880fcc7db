-- The player's: "Forward" is 1 at a full push of the stick, and 2 in a sprint.

return require "_graph" { walk = figure.speeds.walk / figure.speeds.jog, jog = 1, sprint = 2 }
