-- A stroll in G for the farm: the marimba's tune, then the flute's, and home again.
local chords = { -- The bass and its fifth, then the guitar's notes upwards.
  G = { "G2", "D3", "G3", "B3", "D4" },
  Am = { "A2", "E3", "A3", "C4", "E4" },
  Bm = { "B2", "F#2", "F#3", "B3", "D4" },
  C = { "C3", "G2", "G3", "C4", "E4" },
  D = { "D3", "A2", "F#3", "A3", "D4" },
  Em = { "E2", "B2", "G3", "B3", "E4" },
}
local progression = "G Em C D  G Em Am D  C D Bm Em  C G Am D  G C D G"
local function accompany(pattern) return sound.accompany(chords, progression, pattern) end
local opening = "B4:0.5 D5 G5:1 F#5:0.5 G5 D5:1 |"

return sound.loop { tempo = 88, bar = 4, reverb = 0.4,
  sound.track "marimba" { volume = 0.8, pan = 0.15,
    opening, "E5:1.5 D5:0.5 B4:2 | C5:0.5 E5 G5:1 E5 C5 | D5:1.5 B4:0.5 A4:2 |",
    opening, "E5:1 G5 B5:2 | A5:1 G5:0.5 E5 C5:1 E5 | D5:3 -:1 |",
    "-:32 |",
    opening, "E5:1 G5 E5 C5 | A4:1 D5 C5:0.5 B4 A4:1 | G4:2 -:2 |",
  },
  sound.track "flute" { volume = 0.36, pan = -0.15,
    "-:32 |",
    "E5:2 G5:1.5 E5:0.5 | F#5:2 A5:1.5 G5:0.5 | F#5:1.5 D5:0.5 B4:1 D5 | E5:3 -:1 |",
    "G5:1.5 A5:0.5 G5:1 E5 | D5:2 B4:1 D5 | C5:1 E5 A5 G5 | F#5:3 -:1 |",
  },
  sound.track "bell" { volume = 0.16, pan = 0.5, "-:30 A5:1 F#5 | -:14 G5:1 B5 | -:14 A5:1 D6 | -:14 B5:0.5 D6 G6:1 |" },
  sound.track "pluck" { volume = 0.24, pan = -0.4, accompany "$3:0.5 $5 $4 $5 $3 $5 $4 $5" },
  sound.track "pad" { volume = 0.05, pan = 0.3, accompany "$3+$4+$5:3.5 -:0.5" },
  sound.track "bass" { volume = 0.42, accompany "$1:1.5 -:0.5 $2:1.5 -:0.5" },
  sound.track "shaker" { volume = 0.07, pan = 0.45, accompany "-:0.5 C8 - C8 - C8 - C8" },
}
