return require "_person" { name = "Mila", globalID = "NPC_1" }
