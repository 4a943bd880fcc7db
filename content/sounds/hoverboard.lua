-- The hum of the thrusters.
return sound.loop { tempo = 120, bar = 4,
  sound.track "pad" { "A2+E3+A3:4 |" },
  sound.track "pad" { volume = 0.5, "E4:2 E4:2 |" },
}
