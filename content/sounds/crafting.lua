return assets {
  coins = sound.effect { reverb = 0.15, sound.track "bell" { volume = 0.5, "E7:0.05 B6 G7:0.06 E7:0.25" }, sound.track "shaker" { volume = 0.5, "C7:0.05 C7 C7" } },
  done = sound.effect { reverb = 0.2, sound.track "marimba" { "G4:0.09 C5 E5:0.3" }, sound.track "thud" { volume = 0.6, "C3:0.1" } },
  -- Two taps a second, as the figure makes them.
  hammer = sound.loop { tempo = 240, bar = 4,
    sound.track "thud" { volume = 0.5, "D3:1 - F3 - |" },
    sound.track "marimba" { volume = 0.3, "D4:1 - F4 - |" },
  },
  fire = sound.loop { tempo = 60, bar = 4,
    sound.track "whoosh" { volume = 0.25, "C2:1 D2 C2 E2 |" },
    sound.track "shaker" { volume = 0.2, "C6:0.25 -:0.5 E6:0.125 G5 -:0.75 D6:0.25 -:0.375 C6:0.125 -:0.75 F6:0.125 A5 -:0.5 |" },
  },
}
