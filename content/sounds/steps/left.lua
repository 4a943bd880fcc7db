-- A boot on soft ground: the heel, then a rustle.
return sound.effect { peak = 0.8, sound.track "thud" { "A2:0.05" }, sound.track "shaker" { volume = 0.5, "-:0.015 E6:0.06" } }
