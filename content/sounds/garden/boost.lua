return sound.effect { peak = 0.5, reverb = 0.3, sound.track "bell" { "G5:0.06 C6 E6 G6 C7:0.3" } }
