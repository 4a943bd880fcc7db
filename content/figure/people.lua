-- The townspeople's: "Forward" is their pace in units a second, as their navigation agents give it.

return require "_graph" { walk = figure.speeds.walk, jog = figure.speeds.jog, sprint = figure.speeds.sprint }
