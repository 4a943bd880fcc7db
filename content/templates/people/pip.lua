return require "_person" { name = "Pip", globalID = "NPC_5", height = 1.15, speed = 1.28 * 0.7 }
