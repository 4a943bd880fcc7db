local extend = require "kit/cells/extend"

--- Makes a word for the window of a `CellPopup`, with the contents that `parts()` gives.
return function(parts)
  local look = { at = "center", gap = 10, padding = { 36, 28 }, stretch = true, min_size = { 520, 0 } }
  return extend(ui.panel, look, function()
    return { parts(), FadeGroup { alpha = 0, blocksPointer = false } }
  end)
end
