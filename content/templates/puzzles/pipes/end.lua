-- The counter shows how many the end counts for, and whether the water has come.
return require "_piece" ("end", EndPipe, "End", { { -1, 0 } }, { 0.08, 0 })
