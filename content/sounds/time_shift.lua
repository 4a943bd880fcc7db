-- The time machine winds up: a ticking that hurries, under a rising chord.
return sound.effect { reverb = 0.35, peak = 0.6,
  sound.track "marimba" {
    "E5:0.5 B4 E5 B4 E5 B4 E5:0.4 B4 E5:0.3 B4 E5:0.25 B4 F#5:0.2 C#5 F#5 C#5 G#5:0.15 D#5 G#5 D#5 "
      .. "A5:0.1 E5 A5 E5 B5 F#5 B5 F#5 C#6:0.08 G#5 D#6 B5 E6:0.6",
  },
  sound.track "pad" { volume = 0.7, "E3+B3:3 F#3+C#4+A4:2.5 B3+F#4+D#5:2 E4+B4+G#5:3" },
}
