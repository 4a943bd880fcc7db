local gifts = require "_gifts"

return NPCData {
  conversantName = "Oskar", conversantDesc = "OskarDescription", element = "Air",
  prefab = "templates/people/oskar", interactiveSprite = "icons/actions/talk",
  location = "locations/willow_hollow/location", startLocation = "locations/willow_hollow/location",
  -- Opened by the friendship.
  quests = { "quests/chapters/planks", "quests/errands_upriver/cart_track" },
  categoryGifts = gifts.of("Air", "Fire"),
}
