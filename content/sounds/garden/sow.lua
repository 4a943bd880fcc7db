-- Seeds are scattered, and the earth is patted down.
return sound.effect { peak = 0.5, reverb = 0.08,
  sound.track "shaker" { volume = 0.6, "C7:0.07 D7 C7" }, sound.track "thud" { "-:0.25 D3:0.16 C3" } }
