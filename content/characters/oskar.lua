local gifts = require "_gifts"

return NPCData {
  conversantName = "Oskar", conversantDesc = "OskarDescription", element = "Air",
  prefab = "templates/people/oskar", interactiveSprite = "icons/actions/talk",
  location = "locations/willow_hollow/location", startLocation = "locations/willow_hollow/location",
  categoryGifts = gifts.of("Air", "Fire"),
}
