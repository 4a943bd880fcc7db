return require "_tool" ("Axe", "models/tools/axe", palette.white)
