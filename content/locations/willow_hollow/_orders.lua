-- Vera's things at home: the order board, by the path from the time machine up into the yard, and
-- the mailbox by the road in from Millbrook.
local places = require "_places"
local dry = require("_things").dry

local board, mailbox = places.order_board, places.mailbox

return {
  location.object("STATIC_SCENE_90",
    dry.place { use "templates/objects/order_board", at = board.at, turn = board.turn }),
  location.object("STATIC_SCENE_91",
    dry.place { use "templates/objects/mailbox", at = mailbox.at, turn = mailbox.turn }),
}
