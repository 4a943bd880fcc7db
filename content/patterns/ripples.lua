-- Light streaks on a darker ground, for whatever flows.
return require "_waves" (2, function(height) return 0.84 + 0.16 * curve.ease(0, 0.25, height) end)
