local gifts = require "_gifts"

return NPCData {
  conversantName = "Vera", conversantDesc = "VeraDescription", element = "Water",
  prefab = "templates/people/vera", interactiveSprite = "icons/actions/talk",
  location = "locations/millbrook/location", startLocation = "locations/millbrook/location",
  categoryGifts = gifts.of("Water", "Earth"),
}
