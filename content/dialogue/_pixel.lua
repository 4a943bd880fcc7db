-- Pixel, the drone, and what it says: its meeting with the player on the first arrival in the
-- hollow, its look at the land's nature, the garden plots held back by pollution or gone dry, and
-- its word when the bag is full. The drone looks the land over when the meeting and the nature
-- talks end, and fills the quest log with what it found; so these lines promise a look, and the
-- log names the rest. Lines are keys of strings/Dialogue/pixel.lua.

--- A talk of Pixel's, with the player as the other side. Pixel does the talking, and a tap goes on,
--- since these come up in the middle of play.
local function talk(title, entries)
  return { title = title, actor = "Player", conversant = "Pixel", entries = entries }
end

local conversations = {
  -- The first arrival in Willow Hollow: who it is, what it will do, and the yard's rubbish.
  talk("DronMeeting", {
    { id = 0, links = { 1 } },
    { id = 1, line = "PixelHello", links = { 3 } },
    { id = 3, line = "PixelShowTheWay", links = { 4 } },
    { id = 4, line = "PixelYardRubbish" },
  }),

  -- Asked from the zone panel: a look round, and what the land still lacks.
  talk("DronNature", {
    { id = 0, links = { 1 } },
    { id = 1, line = "PixelScan", links = { 2 } },
    { id = 2, line = "PixelNatureNeeds" },
  }),

  -- The garden zone's plot panel, open on a plot that the pollution holds back.
  talk("DronNatureGarden", {
    { id = 0, links = { 1 } },
    { id = 1, line = "PixelGardenSlow", links = { 2 } },
    { id = 2, line = "PixelGardenClean" },
  }),

  -- The water tool, with dry plots.
  talk("DronGardenWater", {
    { id = 0, links = { 1 } },
    { id = 1, line = "PixelPlotsDry", links = { 2 } },
    { id = 2, line = "PixelBringWater" },
  }),

  -- The bag is full: Pixel proposes a chest at home, once for each time it is asked to.
  talk("Dron", {
    { id = 0, links = { 1, 10 } },
    { id = 1, line = "PixelBagFull", condition = "variable('DronBuildContainer')", links = { 2 },
      script = "set_variable('DronBuildContainer', false)" },
    { id = 2, line = "PixelBuildChest" },

    { id = 10, line = "PixelHere" },
  }),
}

return {
  actors = { { name = "Pixel", portrait = "icons/people/pixel" } },
  conversations = conversations,
  variables = { DronBuildContainer = false },
}
