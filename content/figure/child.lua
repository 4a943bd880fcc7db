-- A child townsperson's: the same clips on a smaller body, so each gait plays at that much less pace.

local child = figure.child
return require "_graph" {
  walk = figure.speeds.walk * child, jog = figure.speeds.jog * child, sprint = figure.speeds.sprint * child,
}
