-- Things going. Each is over before its object is.
return assets {
  fall = sound.effect { reverb = 0.2,
    sound.track "thud" { volume = 0.4, "A3:0.09 G3 F3:0.07 E3 D3" },
    sound.track "whoosh" { volume = 0.35, "-:0.35 C4:0.5" },
    sound.track "thud" { "-:0.98 C2:0.12 G1" },
    sound.track "shaker" { volume = 0.5, "-:1 C6:0.07 A5 D6 G5" },
  },
  crumble = sound.effect { reverb = 0.25,
    sound.track "thud" { "D2:0.1 A2:0.14 F2:0.1 C3:0.16 G2" },
    sound.track "shaker" { volume = 0.6, "C6:0.06 G5 E6 A5:0.12 F6 D6" },
  },
  rustle = sound.effect { peak = 0.4, sound.track "shaker" { "A6:0.06 E6 C7 G6:0.1 D6" } },
  cleared = sound.effect { peak = 0.45, reverb = 0.15, sound.track "marimba" { "-:0.12 C5:0.07 E5 G5 C6:0.15" } },
}
