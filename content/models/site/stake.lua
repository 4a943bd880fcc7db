-- A corner of a construction site, with a pennant.
return shape.model {
  shape.box { on = { 0, -0.05, 0 }, size = { 0.12, 0.75, 0.12 }, bevel = 0.02, color = palette.wood_light },
  shape.cylinder { at = { 0, 0.42, 0 }, radius = 0.095, height = 0.08, sides = 6, color = palette.rope },
  shape.extrusion { { 0, 0.7 }, { 0.3, 0.61 }, { 0, 0.53 }, depth = 0.015, color = palette.orange },
}
