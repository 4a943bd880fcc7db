-- A last knock, and a little fanfare.
return sound.effect { reverb = 0.3,
  sound.track "thud" { "G2:0.15" },
  sound.track "marimba" { "-:0.1 C5:0.11 E5 G5 C6+E6:0.5" },
  sound.track "bell" { volume = 0.4, "-:0.43 G6:0.7" },
}
