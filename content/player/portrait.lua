-- What the player's portrait camera draws into, for the inventory screen.
return Texture { settings = { size = { 576, 774 } } }
