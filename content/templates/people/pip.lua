return require "_person" { name = "Pip", globalID = "NPC_5", height = 1.15, child = true }
