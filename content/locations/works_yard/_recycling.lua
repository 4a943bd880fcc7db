-- The Works' recycling station; its sorting game is set up here.
return {}
