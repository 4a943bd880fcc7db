-- The kind that the door of the house and its room share.
return ObjectData { id = 202, nameBuild = "House", icon = "icons/actions/door", actionIcon = "icons/actions/door" }
