local gifts = require "_gifts"

return NPCData {
  conversantName = "Mila", conversantDesc = "MilaDescription", element = "Earth",
  prefab = "templates/people/mila", interactiveSprite = "icons/actions/talk",
  location = "locations/millbrook/location", startLocation = "locations/millbrook/location",
  -- Opened by the friendship.
  quests = { "quests/chapters/hello_pip", "quests/errands_town/seeds", "quests/errands_town/carrots",
    "quests/errands_town/herbs" },
  categoryGifts = gifts.of("Earth", "Water"),
}
