-- A button: a small, round pop.
return sound.effect { peak = 0.45, sound.track "pop" { "E5:0.05" } }
