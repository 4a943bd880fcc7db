-- A guest signs in while playing. The work done after that reaches the server, through an outage.
local online = require "_online"
local play = require "_play"
local work = require "_work"

server.start()
play.start { equipment = { "axe", "pickaxe" } }
work.clear "YardRubbish9"
online.sign_in()

expect_error "UPLOAD"
work.clear("YardRubbish10", server.stop)
wait_until "InternetError"
server.start()
wait_until(function() return not visible "InternetError" end)
work.clear "YardRubbish1"
key("S", 0.3)
local stood = position "Player"

play.resume {}
local woke = position "Player"
expect(math.abs(woke.x - stood.x) + math.abs(woke.z - stood.z) < 0.2, "the last few steps have reached the server too")
expect(not io.open(data_folder() .. "/Game.txt"), "the account's save is the one being played")
expect(visible "YardRubbish3/Solid", "what was left alone is still there")
for _, cleared in ipairs { "YardRubbish9", "YardRubbish10", "YardRubbish1" } do
  expect(not visible(cleared .. "/Solid"), cleared .. " stays cleared")
end
