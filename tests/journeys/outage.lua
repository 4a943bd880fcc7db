-- A signed-in player works on while the server is away. That work is kept on the device: it
-- outlives a kill, a quit says that it waits, and the next start sends it before anything else.
local online = require "_online"
local play = require "_play"
local work = require "_work"

local function yard_pollution()
  for _, zone in ipairs(server.state().locations.data[1].zones) do
    if zone.NameKey == "Yard" then return zone.GroundPollution end
  end
end

local function read_bag()
  local json = {}
  for _, cell in ipairs(server.state().inventory.mainInventory.data) do
    json[#json + 1] = cell.id .. "x" .. cell.count
  end
  return table.concat(json, " ")
end

local function expect_cleared(names)
  for _, name in ipairs(names) do expect(not visible(name .. "/Solid"), name .. " stays cleared") end
end

server.start()
play.start { equipment = { "axe", "pickaxe" } }
online.sign_in()
work.clear "YardRubbish9"
wait(2)
local polluted, bag = yard_pollution(), read_bag()

-- The game is killed while the server is away.
expect_error "UPLOAD"
work.clear("YardRubbish10", server.stop)
wait_until "InternetError"
kill()

server.start()
restart {}
require("_shell").wait_for_menu()
expect(yard_pollution() < polluted, "the cleaning has reached the server")
expect(read_bag() ~= bag, "and so has its loot")
play.enter()
expect_cleared { "YardRubbish9", "YardRubbish10" }

-- A quit while the server is away says that the changes wait, in each language.
for _, language in ipairs { "en", "ru" } do
  online.choose_language(language)
  local rubbish = language == "en" and "YardRubbish1" or "YardRubbish3"
  work.clear(rubbish, server.stop)
  close()
  wait_until "MessagePanel"
  screenshot("changes-wait-" .. language)
  quit()
  server.start()
  play.resume {}
  expect_cleared { rubbish }
end
