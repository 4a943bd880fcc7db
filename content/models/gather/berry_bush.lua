-- It shows either its "Blossom" or its "Berries".

local trees = require "models/trees/_parts"

--- Copies of a shape, spread over the top of the bush.
local function dotted(thing)
  return shape.each(15, function(i)
    local pitch = math.rad(8 + 5.4 * i)
    return thing { at = curve.around(137.5 * i, 0.64 * math.sin(pitch), 0.45 + 0.54 * math.cos(pitch)), turn = 50 * i }
  end)
end

local berry = shape.blob { size = 0.17, detail = 1, lumps = 0, smooth = true, color = { "#B3244A", "#FF5C74" } }

return shape.model { sway = 0.1, occlusion = 0.6,
  trees.crowns { color = { "#2E7048", palette.leaf_dark, palette.leaf }, height = 0.85, { 0, 0.45, 0, 1.2 } },
  trees.crowns { detail = 1, { 0.5, 0.18, 0.25, 0.65 }, { -0.5, 0.16, 0.2, 0.6 }, { 0, 0.16, -0.5, 0.65 } },
  shape.joint "Blossom" { dotted(shape.blob { size = { 0.16, 0.1, 0.16 }, detail = 1, color = palette.white }) },
  shape.joint "Berries" { dotted(berry) },
}
