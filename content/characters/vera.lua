local gifts = require "_gifts"

return NPCData {
  conversantName = "Vera", conversantDesc = "VeraDescription", element = "Water",
  prefab = "templates/people/vera", interactiveSprite = "icons/actions/talk",
  location = "locations/millbrook/location", startLocation = "locations/millbrook/location",
  -- Opened by the friendship.
  quests = { "quests/errands_town/letter", "quests/errands_town/shelf", "quests/errands_town/upriver" },
  categoryGifts = gifts.of("Water", "Earth"),
}
