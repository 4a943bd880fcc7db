return require "_person" { name = "Ilya", globalID = "NPC_4" }
