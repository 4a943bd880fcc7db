-- A cleaner's small engine.
return sound.loop { tempo = 132, bar = 4,
  sound.track "thud" { volume = 0.5, "D2:1 A2 D2 A2 |" },
  sound.track "shaker" { volume = 0.25, "-:0.5 A4 - A4 - A4 - A4 |" },
}
