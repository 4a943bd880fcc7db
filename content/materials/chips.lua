-- What flies off a thing that is worked. `slimness` is a piece's length over its width.
local function chip(slimness)
  return Material { shader = "shaders/particle", blend = "Alpha", properties = { _IsChip = 1, _Roundness = { 1, slimness }, _Softness = 0.35 } }
end

return assets { flake = chip(1), leaf = chip(1.4), splinter = chip(2.3) }
