-- Quiet, as a whole bed ripens at once.
return sound.effect { peak = 0.12, reverb = 0.25, sound.track "marimba" { "E5:0.09 A5:0.2" } }
