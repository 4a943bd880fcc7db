local at = require("_places").workbench.at

return location.object("BUILD_PLAYER_12", use "templates/objects/crafting/workbench" { position = { at[1], 0, at[2] } })
