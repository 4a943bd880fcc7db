-- A chapter closes: a warm chord that opens up, and a flute that rises over it and comes home to
-- the first chord, with bells, as the film's last shot plays. Its films run 12.6 s.
return sound.effect { reverb = 0.45, peak = 0.5,
  sound.track "pad" { volume = 0.8, "F3+C4+A4:2.8 Bb3+D4+F4:2.8 C4+G4+E5:2.4 F3+C4+A4:3" },
  sound.track "flute" { volume = 0.55, "-:0.6 A4:0.6 C5:0.5 F5:1.1 D5:0.6 F5:0.6 G5:1.6 E5:0.6 G5:0.6 C6:1.2 A5:0.6 G5:0.4 F5:2" },
  sound.track "bell" { volume = 0.35, "-:8 F5:0.2 A5 C6 F6:2" },
}
