return require "_piece" ("t", PipeVisual, "T", { { -1, 0 }, { 1, 0 }, { 0, 1 } })
