-- The trees that can be felled, for their kinds and their templates alike. `trunk` is a radius,
-- `times` the seconds as a sapling and as a young tree, and `wood` what a grown one gives at least.
-- A hardy one stands any pollution once it is grown. Each takes three ids from `id` on.
return {
  birch = { id = 100, key = "Birch", trunk = 0.2, times = { 45, 75 }, hits = 3, wood = 4, leaves = "#A8D150" },
  oak = { id = 103, key = "Oak", trunk = 0.34, times = { 90, 150 }, hits = 5, wood = 9, leaves = palette.leaf },
  pine = { id = 106, key = "Pine", trunk = 0.26, times = { 60, 120 }, hits = 4, wood = 6, leaves = palette.pine_light, hardy = true },
}
