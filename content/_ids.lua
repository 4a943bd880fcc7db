-- Saves know items, recipes and kinds of object by their ids, so an id never changes. An entry's id
-- lies in the range with the longest prefix that its name starts with, and the compiler names a free
-- one when it does not. The recipes of a new station take a range of their own.
--
-- In items.lua, each topic keeps to its ten. Of the kinds, 0-9 are those that the game asks for by
-- itself, 10-99 those that are built or stand in a place, 100-199 what grows or lies about, 200-299
-- finds and fixtures, and 300-399 the plants and the garden's.
return {
  { prefix = "items/", first = 1, last = 999 },

  { prefix = "recipes/crops/", first = 1, last = 99 },
  { prefix = "recipes/workbench/", first = 100, last = 199 },
  { prefix = "recipes/kiln/", first = 200, last = 299 },
  { prefix = "recipes/trader/", first = 300, last = 399 },
  { prefix = "recipes/factory/", first = 400, last = 499 },

  { prefix = "objects/", first = 0, last = 999 },
  { prefix = "objects/trees/", first = 100, last = 114 },
  { prefix = "objects/stones/", first = 120, last = 129 },
  { prefix = "objects/rubbish/", first = 130, last = 139 },
  { prefix = "objects/finds/", first = 200, last = 219 },
  { prefix = "objects/crops/", first = 300, last = 309 },
}
