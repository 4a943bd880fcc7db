return require "_person" { name = "Vera", globalID = "NPC_3" }
