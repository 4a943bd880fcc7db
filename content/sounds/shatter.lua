return sound.effect { reverb = 0.3,
  sound.track "thud" { "C2:0.12 G2:0.1 E2:0.14 A2:0.2" },
  sound.track "bell" { volume = 0.35, "-:0.05 E6:0.07 B6 G6 D7:0.4" },
}
