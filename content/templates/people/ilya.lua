-- He strolls away from the bridge beside him, never onto it.
return require "_person" { name = "Ilya", globalID = "NPC_4", spots = {
  { offset = { 0, 0, 0 } }, { offset = { -1.5, 0, -1 }, yaw = 250 }, { offset = { -1, 0, 1.2 }, yaw = 320 },
} }
