return sound.effect { reverb = 0.2, sound.track "pop" { volume = 0.5, "E4:0.05 A4:0.1" }, sound.track "thud" { "-:0.16 D3:0.25" } }
