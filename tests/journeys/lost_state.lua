-- Another device deletes the account's save while this one plays. The server then refuses each
-- patch for good: the game sends its whole tree instead, soon and with a line or two in the log.
local online = require "_online"
local play = require "_play"
local work = require "_work"

server.start()
play.start { equipment = { "axe", "pickaxe" } }
online.sign_in()
wait(2)

server.delete_state()
local length = online.log_length()
work.clear "YardRubbish9"
wait_until(function() return server.state() ~= nil end)
expect(not visible "InternetError", "the server was there all along")
wait(30)
local lines = online.log_length() - length
expect(lines <= 3, lines .. " lines were logged")

play.resume {}
expect(not visible "YardRubbish9/Solid", "the rubbish stays cleared")
