local parts = require "_parts"

local trunk = curve.smooth({ { 0, -0.3, 0, 0.22 }, { 0.14, 1.4, 0, 0.16 }, { -0.05, 3, 0.08, 0.13 }, { 0.15, 5.2, 0, 0.06 } }, 3)

local marks = shape.each(5, function(i, roll)
  local x, y, z, radius = table.unpack(trunk[i + 1])
  return shape.box { at = { x, y, z }, size = { radius * 1.9, 0.08, radius }, turn = { 0, roll(180), roll(10) }, color = palette.iron }
end)

return shape.model { material = "foliage",
  shape.tube { color = palette.white, table.unpack(trunk) },
  shape.tube { { 0.05, 2.1, 0 }, { 0.6, 2.7, 0.1 }, { 0.85, 3.5, 0.15 }, radius = { 0.08, 0.04 }, sides = 4, color = palette.white },
  marks,
  parts.twigs({ 0.12, 5, 0 }, 0.9, palette.stone_light),
  parts.twigs({ 0.02, 3.9, 0.05 }, 0.9, palette.stone_light),
  parts.twigs({ 0.85, 3.5, 0.15 }, 0.65, palette.stone_light),
  shape.joint "Leaves" {
    parts.crowns { color = { "#6FAE45", "#A8D150", "#DDEB78" }, height = 1.1,
      { 0.1, 5.2, 0, 2 }, { 0.85, 3.9, 0.2, 1.6 }, { -0.65, 4, -0.1, 1.7 }, { 0, 3.5, -0.65, 1.3 },
    },
  },
}
