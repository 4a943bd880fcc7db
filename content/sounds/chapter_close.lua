-- A chapter closes: a warm chord that opens up, and a flute that rises over it.
return sound.effect { reverb = 0.45, peak = 0.5,
  sound.track "pad" { volume = 0.8, "F3+C4+A4:2.5 Bb3+D4+F4:2.5 C4+G4+E5:3" },
  sound.track "flute" { volume = 0.55, "-:0.6 A4:0.6 C5:0.5 F5:1.4 D5:0.6 F5:0.6 G5:1.2 E5:0.5 G5:0.5 C6:2" },
  sound.track "bell" { volume = 0.35, "-:5 C6:0.2 E6 G6:1.5" },
}
