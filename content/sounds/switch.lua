return sound.effect { reverb = 0.35, sound.track "thud" { "G3:0.06 C3:0.25" }, sound.track "shaker" { volume = 0.5, "C6:0.05" } }
