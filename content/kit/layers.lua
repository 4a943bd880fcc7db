-- The layers that have a meaning, as in src/engine/physics/layers.h: `layer = layers.ground`. The
-- drone's matters only to the cameras, which show or leave it out.
local layers = { default = 0, ignore_rays = 2, ground = 8, player = 9, character = 10, drone = 11, use_range = 12 }

--- A mask of the given layers: `layers.mask(layers.default, layers.ground)`.
function layers.mask(...)
  local mask = 0
  for _, layer in ipairs { ... } do
    mask = mask | (1 << layer)
  end
  return mask
end

return layers
