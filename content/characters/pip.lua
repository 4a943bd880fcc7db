-- A child who only talks and gives hints: he keeps no relation and takes no gifts.
return NPCData {
  conversantName = "Pip", conversantDesc = "PipDescription", element = "Air",
  prefab = "templates/people/pip", interactiveSprite = "icons/actions/talk",
  location = "locations/millbrook/location", startLocation = "locations/millbrook/location",
  canInteractRelation = false,
}
