-- Wind over an empty plain.
return sound.effect { reverb = 0.4, peak = 0.35,
  sound.track { noise = { level = 1, width = 0.25 }, attack = 1.2, release = 1.6, slide = -4 } { "A4:1.6 E4:1.8" },
  sound.track "pad" { volume = 0.5, "A2+E3+Bb3:3.4" },
}
