-- A tool landing. Each material has two, so that strikes in a row differ.
local clank = { attack = 0.001, release = 0.3, partials = {
  { ratio = 1, level = 1, decay = 0.12 }, { ratio = 2.76, level = 0.7, decay = 0.09 }, { ratio = 5.4, level = 0.4, decay = 0.05 },
} }

local hits = {}
for pitch, note in pairs { low = "D", high = "F" } do
  local function track(instrument, octave, volume) return sound.track(instrument) { volume = volume, note .. octave .. ":0.08" } end
  hits["wood_" .. pitch] = sound.effect { reverb = 0.15, track("thud", 3, 1), track("marimba", 3, 0.7), track("shaker", 6, 0.4) }
  hits["stone_" .. pitch] = sound.effect { reverb = 0.2, track("thud", 3, 0.8), track(clank, 6, 0.4), track("shaker", 7, 0.6) }
  hits["metal_" .. pitch] = sound.effect { reverb = 0.25, track("thud", 2, 0.7), track(clank, 4, 1) }
end

return assets(hits)
