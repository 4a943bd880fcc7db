-- The rubbish that lies about the yard when the player first comes. Clearing it turns the yard green
-- and, with the drums that leak into it, the river clear.

local land = require "_land"

local put = gathering.on(scenery.on(land.height))

return put("TRASH", 0, "Rubbish", {
  { "rubbish/drums", { -26, -12.4 } }, { "rubbish/bags", { -28, 3 } }, { "rubbish/tyres", { -16, 6.4 } },
  { "rubbish/drums", { -6, -14.2 } }, { "rubbish/litter", { -2, -3.5 } }, { "rubbish/pallets", { 12, -2.5 } },
  { "rubbish/drums", { 20, -13 } }, { "rubbish/washer", { 28, 6.5 } }, { "rubbish/drums", { 14, 12.6 } },
  { "rubbish/bags", { -9, 12.4 } }, { "rubbish/drums", { 3, -15 } }, { "rubbish/litter", { -30, -8.8 } },
})
