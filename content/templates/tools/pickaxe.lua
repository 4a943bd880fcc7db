return require "_tool" ("Pickaxe", "models/tools/pickaxe", palette.brass)
