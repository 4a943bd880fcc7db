-- The counter shows how many pipes the water may still fill.
return require "_piece" ("start", StartPipe, "Start", { { 1, 0 } }, { -0.08, 0 })
