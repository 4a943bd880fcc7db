return require "_piece" ("line", PipeVisual, "Line", { { -1, 0 }, { 1, 0 } })
