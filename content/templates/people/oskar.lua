return require "_person" { name = "Oskar", globalID = "NPC_2" }
