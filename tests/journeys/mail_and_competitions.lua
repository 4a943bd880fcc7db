-- The mailbox and its letters, the competitions on the game server, and the chat server's gift,
-- each from prepared states.
local shell = require "_shell"

--- Each part ends in Russian, and the next one expects the game in English.
local function back_in_english()
  restart {}
  shell.reach_menu()
  shell.choose_language "en"
end

-- The guest's parts first: the competition's signs in for good.
require("_mail/letters").play()
back_in_english()
require("_mail/offer").play()
back_in_english()
require("_mail/competitions").play()

-- The prize letter whose place could not be read waits in the mailbox, and is read there.
local letters = require "_mail/letters"
require("_story/_lead").take_road("RoadToWillowHollow", "WillowHollow")
letters.open()
tap "MailMenu/SystemTab"
wait(0.3)
while letters.has_unread() do
  letters.open_first()
  letters.done()
end
letters.close()
wait_until(function()
  for _, letter in ipairs(server.state().mail.data) do
    if letter.text == "PRESENTS_COMPETITION_first" then return letter.isRead end
  end
end, 10)
