-- A little higher than the left, so that a walk does not tick like a clock.
return sound.effect { peak = 0.75, sound.track "thud" { "C3:0.05" }, sound.track "shaker" { volume = 0.5, "-:0.02 G6:0.05" } }
