-- The mailbox and its letters, the competitions on the game server, and the chat server's gift,
-- each from prepared states.
require("_mail/letters").play()
require("_mail/competitions").play()
require("_mail/offer").play()
