local shapes = {}

--- A soft shadow under a rounded box, built up from faint layers that reach `blur` beyond it.
function shapes.shadow(box, drop, blur, strength)
  local layers = {}
  for spread = -blur / 2, blur, 1.5 do
    local fade = 1 - math.max(spread, 0) / (blur + 1)
    layers[#layers + 1] = svg.box(box, "#2A1A0E", spread, strength * fade * 1.5 / blur)
  end
  return svg.moved(0, drop, layers)
end

return shapes
