-- A file goes into the pack with the longest prefix that its name starts with, or else into the first.
-- Packs are downloaded by label: "first_start" is what a new player needs, "all" is everything.
-- With a content host, a pack with `isShipped = false` is not on the device until it is downloaded.
local everyone = { "first_start", "all" }

return {
  { name = "base", labels = everyone },
  { name = "models", labels = everyone, prefixes = { "models/" } },
  { name = "skies", labels = everyone, prefixes = { "skies/", "templates/menu/sky" } },
  { name = "sounds", labels = everyone, prefixes = { "sounds/" } },
  { name = "millbrook", labels = { "all" }, isShipped = false, prefixes = { "scenes/Millbrook" } },
}
