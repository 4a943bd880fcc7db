-- Where the machine was first tried out, on apples. They stand at y = 1.

local parts = require "_parts"

return shape.model { occlusion = 0.5,
  shape.lathe { { 0.6, 0, parts.dark }, { 0.6, 0.15 }, { 0.34, 0.3 }, { 0.3, 0.75, palette.brass }, { 0.55, 0.9, parts.enamel }, { 0.55, 1 }, sides = 10,
    color = palette.machine },
  shape.ring { at = { 0, 1, 0 }, radius = 0.46, thickness = 0.06, color = parts.aura, material = "glow" },
  parts.dial { at = { 0, 0.55, 0.3 } },
}
