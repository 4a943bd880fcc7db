-- The unseen object that every location has, so that it always has a record in the save.
return ObjectData { id = 9, nameBuild = "Landmark" }
