return sound.effect { reverb = 0.15,
  sound.track "thud" { "D2:0.12 A2:0.15" },
  sound.track "marimba" { volume = 0.6, "-:0.15 G4:0.09 C5:0.25" },
}
