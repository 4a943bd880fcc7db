-- The eco beacon coming to life.
return sound.effect { reverb = 0.4,
  sound.track "whoosh" { volume = 0.4, "C4:0.5" },
  sound.track "pad" { volume = 0.7, "F3+C4+A4:1.4" },
  sound.track "bell" { volume = 0.6, "-:0.4 F5:0.12 A5 C6 F6:0.6" },
}
