-- Three falling warnings, a second apart.
return sound.effect { reverb = 0.2, peak = 0.5,
  sound.track "flute" { "A5:0.25 F5 -:0.5 G5:0.25 Eb5 -:0.5 F5:0.25 Db5:0.6" },
  sound.track "thud" { "C3:1 Bb2 G2" },
}
