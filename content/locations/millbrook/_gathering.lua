-- What there is to clear and to gather in Millbrook. The rubbish alone makes the town clean.

local put = gathering.on(scenery.on(require("_plan").height))

local ORE = { 21.5, 4.5 }

return {
  objects = {
    put("TRASH", 0, "Rubbish", {
      { "rubbish/bags", { -22.6, -5.2 } }, { "rubbish/litter", { -8, 2.6 } }, { "rubbish/pallets", { -7, 5.6 } },
      { "rubbish/bags", { 5.2, -4.4 } }, { "rubbish/drums", { 12.6, -9.4 } }, { "rubbish/tyres", { 5.4, -18.4 } },
      { "rubbish/drums", { 12.2, 9.6 } }, { "rubbish/drums", { 19.8, -15 } }, { "rubbish/washer", { -9, -14 } },
      { "rubbish/drums", { 23.4, -3.6 } },
    }),
    put("STATIC_DESTRUCTION", 0, "Ore", { { "stones/ember", ORE } }),
    put("STATIC_SCENE", 21, "Skip", { { "skip", { 23.5, -12.5 }, turn = 0 } }),
  },
  regrowth = location.regrowth "Quarry" { kinds = { "objects/stones/ember" }, points = { { ORE[1], 0, ORE[2] } }, every = 240 },
}
