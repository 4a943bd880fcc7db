-- The layers that have a meaning, as in src/engine/physics/layers.h: `layer = layers.ground`.
-- `with_player`, for what goes about with the player without being the player (the drone, the
-- tracker's arrow), matters only to the cameras, which leave it out when they look at something else.
-- `furniture`, for what stops people indoors: casts pass it as they do `ignore_rays`, but the player's
-- camera keeps in front of it.
local layers = { default = 0, ignore_rays = 2, furniture = 3, ground = 8, player = 9, character = 10, with_player = 11, use_range = 12 }

--- A mask of the given layers: `layers.mask(layers.default, layers.ground)`.
function layers.mask(...)
  local mask = 0
  for _, layer in ipairs { ... } do
    mask = mask | (1 << layer)
  end
  return mask
end

--- Puts a tree on a layer, all the way down.
function layers.put(layer, tree)
  tree.layer = layer
  for _, child in ipairs(tree.children or {}) do layers.put(layer, child) end
  return tree
end

return layers
