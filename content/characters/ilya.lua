local gifts = require "_gifts"

-- He is met in Millbrook, and goes home to the Works' yard when he calls about the river
-- (quests/chapters.lua); a save made before then still has him in town.
return NPCData {
  conversantName = "Ilya", conversantDesc = "IlyaDescription", element = "Fire",
  prefab = "templates/people/ilya", interactiveSprite = "icons/actions/talk",
  location = "locations/works_yard/location", startLocation = "locations/millbrook/location",
  -- Opened by the friendship.
  quests = { "quests/errands_upriver/mill_filter" },
  categoryGifts = gifts.of("Fire", "Air"),
}
