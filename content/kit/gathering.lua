-- Puts what is gathered into a location. Kinds go by their names below objects/.
--
--   local put = gathering.on(scenery.on(height))
--   put("TRASH", 10, "Yard", { { "rubbish/bags", { 4, -17 } }, { "rubbish/drums", { 1, 21 }, turn = 90 } })
--
-- gives the nodes Yard1 and Yard2, with the global ids TRASH_10 and TRASH_11. Saves know them by
-- these, so add to a list only at its end. `stage` is where a tree or bush begins, from 0.

local gathering = {}

function gathering.on(land)
  return function(family, first, name, entries)
    return shape.each(#entries, function(i)
      local kind, at, stage = entries[i][1], entries[i][2], entries[i].stage
      local thing = use("templates/objects/gather/" .. kind) { stage and InteractiveTree { currentStageIndex = stage } }
      local placed = land.place { thing, name = name .. i, at = at, turn = entries[i].turn or at[1] * 71 + at[2] * 29 }
      return location.object(("%s_%d"):format(family, first + i - 1), placed)
    end)
  end
end

return gathering
