return sound.effect { peak = 0.4, reverb = 0.2,
  sound.track "pop" { "C5:0.05 F5 D5 A5 E5 B5" }, sound.track "shaker" { volume = 0.25, "G6:0.08 A6 G6" } }
