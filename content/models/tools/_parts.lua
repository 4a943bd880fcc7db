-- A tool is held at its origin. Its handle runs up Y, and it strikes towards +Z.

local parts = {}

function parts.handle(length)
  return shape.lathe { { 0.018, -0.12 }, { 0.03, -0.1, palette.red }, { 0.023, -0.07, palette.red }, { 0.023, 0.09 },
    { 0.02, 0.1 }, { 0.024, length }, sides = 6, smooth = 0.6, color = palette.wood_light }
end

--- A flat piece of the head, from its outline of { z, y } points.
function parts.blade(outline)
  outline.turn = -90
  return shape.extrusion(outline)
end

function parts.tool(shapes) return shape.model { floor = false, occlusion = 0.6, shapes } end

return parts
