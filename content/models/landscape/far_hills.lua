-- A range about 120 wide along X and 22 tall, to close a view. Sink its foot behind nearer ground.

local function height(x, z)
  local outline = curve.ease(62, 25, math.abs(x)) * curve.ease(26, 0, math.abs(z))
  return outline * (16 + 8 * chance.noise(x, z, 22) + 2.5 * chance.noise(x, z, 8))
end

return shape.model { occlusion = 0, shadows = false,
  shape.ground { from = { -62, -26 }, to = { 62, 26 }, step = 6, height = height, smooth = 0.3,
    color = function(_, _, y) return palette.mix("#3F8F70", "#5F94A8", y / 20) end },
}
