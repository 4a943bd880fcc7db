return require "_piece" ("andle", PipeVisual, "Andle", { { 1, 0 }, { 0, 1 } })
