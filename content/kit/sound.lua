-- Music and effects from note lists.
--
--   return sound.effect { reverb = 0.2, sound.track "bell" { "C6:0.08 E6 G6:0.3" } }
--   return sound.loop { tempo = 80, bar = 3,
--     sound.track "flute" { volume = 0.8, pan = 0.2, "E5:2 D5:1 | C5:3 |" },
--     sound.track "pad" { "C4+E4+G4:6" },
--   }
--
-- A note is a letter, "#" or "b", and an octave; "+" joins notes to a chord, and "-" is a rest.
-- ":2" sets the length from there on: in beats, or in seconds for an effect. "|" must fall on the end
-- of a bar, which catches miscounting. An instrument is one of the names below, or a table of the
-- fields in tools/content/sound/score.h.
local sound = {}

--- Each entry is a partial's ratio, level and decay.
local function tone(fields)
  local instrument = { partials = {} }
  for key, value in pairs(fields) do
    if type(key) == "number" then
      instrument.partials[key] = { ratio = value[1], level = value[2], decay = value[3] }
    else
      instrument[key] = value
    end
  end
  return instrument
end

local instruments = {
  pluck = tone { { 1, 1, 0.7 }, { 2, 0.4, 0.35 }, { 3, 0.2, 0.2 }, { 4, 0.08, 0.12 }, { 5, 0.04, 0.07 }, release = 0.9 },
  marimba = tone { { 1, 1, 0.35 }, { 4, 0.18, 0.06 }, { 9.2, 0.03, 0.02 }, attack = 0.003, release = 0.5 },
  bell = tone { { 1, 1, 1.1 }, { 2, 0.25, 0.6 }, { 3.01, 0.1, 0.3 }, { 5.4, 0.04, 0.1 }, attack = 0.003, release = 1.6 },
  flute = tone { { 1, 1 }, { 2, 0.16 }, { 3, 0.06 }, noise = { level = 0.12, decay = 0.2, width = 0.3 },
    attack = 0.07, release = 0.16, vibrato = 0.12 },
  pad = tone { { 0.998, 0.35 }, { 1, 0.6 }, { 1.003, 0.3 }, { 2.002, 0.16 }, { 2.997, 0.05 }, attack = 0.8, release = 1.1 },
  bass = tone { { 1, 1, 1.4 }, { 2, 0.4, 0.7 }, { 3, 0.12, 0.3 }, attack = 0.012, release = 0.2 },
  pop = tone { { 1, 1, 0.03 }, { 2, 0.2, 0.015 }, attack = 0.002, release = 0.04, slide = 5 },
  thud = tone { { 1, 1, 0.07 }, noise = { level = 2, decay = 0.03 }, attack = 0.002, slide = -9 },
  shaker = tone { noise = { level = 1, decay = 0.04, width = 0.8 }, attack = 0.012, release = 0.05 },
  whoosh = tone { noise = { level = 1, width = 0.6 }, attack = 0.1, release = 0.15, slide = 12 },
}

local SEMITONES = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11, ["#"] = 1, b = -1, [""] = 0 }

local function pitch_of(name)
  local letter, accidental, octave = name:match "^([A-G])([#b]?)(%d)$"
  if not letter then error(('"%s" is not a note'):format(name), 0) end
  return 12 * (tonumber(octave) + 1) + SEMITONES[letter] + SEMITONES[accidental]
end

--- The notes of a track, and the seconds that they take.
local function read_notes(track, beat, bar)
  local notes, position, length = {}, 0, 1
  for word in table.concat(track, " "):gmatch "%S+" do
    if word == "|" then
      local bars = position / bar
      if math.abs(bars - math.floor(bars + 0.5)) > 1e-3 then error(("a bar ends at beat %g"):format(position), 0) end
    else
      local chord, new_length = word:match "^([^:]*):?(.*)$"
      length = new_length == "" and length or tonumber(new_length) or error(('"%s" has no length'):format(word), 0)
      for name in chord:gmatch "[^+-]+" do
        local touch = 0.85 + 0.15 * math.random() -- No player strikes two notes alike.
        notes[#notes + 1] = { time = position * beat, length = length * beat, pitch = pitch_of(name), volume = (track.volume or 1) * touch }
      end
      position = position + length
    end
  end
  return notes, position * beat
end

local function read_tracks(piece)
  local tracks, longest = {}, 0
  for index, track in ipairs(piece) do
    local notes, seconds = read_notes(track, 60 / (piece.tempo or 60), piece.bar or 4)
    tracks[index] = { instrument = track.instrument, notes = notes, pan = track.pan }
    longest = math.max(longest, seconds)
  end
  return tracks, longest
end

function sound.track(instrument)
  return function(track)
    track.instrument = type(instrument) == "table" and instrument or instruments[instrument]
      or error(('there is no instrument "%s"'):format(instrument), 2)
    return track
  end
end

function sound.effect(piece)
  return Score { tracks = read_tracks(piece), reverb = piece.reverb, peak = piece.peak }
end

function sound.loop(piece)
  local tracks, seconds = read_tracks(piece)
  return Score { tracks = tracks, loopLength = seconds, reverb = piece.reverb or 0.45, peak = piece.peak or 0.55 }
end

--- A bar for each name in `progression`: `pattern`, with "$1", "$2" standing for that chord's notes.
function sound.accompany(chords, progression, pattern)
  return (progression:gsub("%S+", function(name)
    local chord = chords[name] or error(('there is no chord "%s"'):format(name), 0)
    return pattern:gsub("%$(%d)", function(index) return chord[tonumber(index)] end) .. " |"
  end))
end

return sound
