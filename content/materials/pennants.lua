local function dyed(color) return Material { shader = "shaders/foliage", properties = { _Color = color } } end

return assets { red = dyed(palette.red), yellow = dyed(palette.yellow), blue = dyed(palette.blue) }
