-- Not built yet: the character creator.
return node "CustomizationScene" {}
