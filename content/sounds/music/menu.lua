-- A slow waltz in F: bells ask, and the flute answers.
local chords = { -- The bass, then the harp's notes upwards.
  F = { "F2", "F3", "C4", "F4", "A4" },
  Am = { "A2", "E3", "C4", "E4", "A4" },
  Bb = { "Bb2", "F3", "D4", "F4", "Bb4" },
  C = { "C3", "G3", "C4", "E4", "G4" },
  Dm = { "D2", "A3", "D4", "F4", "A4" },
  Gm = { "G2", "G3", "D4", "G4", "Bb4" },
}
local progression = "F Am Bb C  Dm Am Bb C  Bb C Am Dm  Gm C F F"
local function accompany(pattern) return sound.accompany(chords, progression, pattern) end

return sound.loop { tempo = 72, bar = 3, reverb = 0.55,
  sound.track "bell" { volume = 0.7, pan = 0.2,
    "A5:1.5 G5:0.5 F5:1 | E5:2 C5:1 | D5:1 F5 Bb5 | A5:1 G5:2 |",
    "A5:1.5 G5:0.5 F5:1 | C6:2 A5:1 | Bb5:1 A5:0.5 G5 F5:1 | G5:3 |",
    "-:18 | -:1 C6 A5 | F5:3 |",
  },
  sound.track "flute" { volume = 0.42, pan = -0.1,
    "-:23 C5:1 |",
    "D5:1.5 F5:0.5 Bb5:1 | G5:1.5 E5:0.5 G5:1 | A5:2 E5:1 | F5:1.5 E5:0.5 D5:1 |",
    "D5:1 G5 F5 | E5:1.5 D5:0.5 E5:1 | F5:4 -:2 |",
  },
  sound.track "pluck" { volume = 0.26, pan = -0.35, accompany "$2:0.5 $3 $4 $5 $4 $3" },
  sound.track "pad" { volume = 0.07, pan = 0.3, accompany "$2+$3+$4:2.6 -:0.4" },
  sound.track "bass" { volume = 0.42, accompany "$1:2.8 -:0.2" },
}
