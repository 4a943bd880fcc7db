-- Something goes into the bag.
return sound.effect { peak = 0.5, reverb = 0.1, sound.track "pop" { "G4:0.06 D5:0.08" }, sound.track "marimba" { volume = 0.5, "-:0.1 G5:0.15" } }
