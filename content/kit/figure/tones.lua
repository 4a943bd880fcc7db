-- The colours of skin, hair and eyes. A set of tones is { skin, hair, brows, eyes }.

local tones = {}

--- White stand-ins that the game dyes. Their alpha tells shaders/figure.glsl which dye to take.
tones.dyed = { skin = "#FFFFFF00", hair = "#FFFFFF00", brows = "#FFFFFF80", eyes = "#FFFFFF00" }

--- A tone seen through a coloured filter. One that is dyed stays so.
function tones.tint(tone, filter)
  local result = "#"
  for first = 2, 6, 2 do
    local function channel(color) return tonumber(color:sub(first, first + 1), 16) end
    result = result .. ("%02X"):format(channel(tone) * channel(filter) // 255)
  end
  return result .. tone:sub(8)
end

return tones
