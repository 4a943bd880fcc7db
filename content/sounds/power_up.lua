-- The time machine waking.
return sound.effect { reverb = 0.5,
  sound.track "pad" { "C3+G3:1.2 D3+A3:1.2 G3+D4+G4:1.6" },
  sound.track "bell" { volume = 0.5, "-:2.4 G5:0.1 B5 D6 G6:0.8" },
}
