-- The river runs clear: water that ripples up over a chord which keeps rising, and bells at the end.
return sound.effect { reverb = 0.5, peak = 0.55,
  sound.track "marimba" { volume = 0.5,
    "G4:0.25 B4 D5 G5 B4 D5 G5 B5:0.5 A4:0.25 C5 E5 A5 C5 E5 A5 C6:0.5 B4:0.25 D5 F#5 B5 D5 F#5 B5 D6:0.5" },
  sound.track "pad" { volume = 0.8, "G3+D4+B4:3 A3+E4+C5:3 D4+A4+F#5:3 G3+D4+B4+G5:5" },
  sound.track "flute" { volume = 0.5, "-:3 B4:1 D5:1 G5:1.5 F#5:0.5 E5:1 D5:2 G5:4" },
  sound.track "bell" { volume = 0.35, "-:9 G5:0.3 B5 D6 G6:2.5" },
}
