-- The squares of the build grid.
local function square(color)
  return Material { shader = "shaders/unlit", blend = "Alpha", properties = { _Color = color } }
end

return assets { plain = square "#FFFFFF38", free = square "#4FB8D6C0", taken = square "#D9534FC0" }
