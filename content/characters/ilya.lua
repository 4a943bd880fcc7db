local gifts = require "_gifts"

-- He stands in Millbrook until the Works are there to go back to.
return NPCData {
  conversantName = "Ilya", conversantDesc = "IlyaDescription", element = "Fire",
  prefab = "templates/people/ilya", interactiveSprite = "icons/actions/talk",
  location = "locations/millbrook/location", startLocation = "locations/millbrook/location",
  categoryGifts = gifts.of("Fire", "Air"),
}
