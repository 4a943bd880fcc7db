-- A guest becomes an account holder, over real HTTP, with a server that keeps failing.
local shell = require "_shell"

local function has_guest_file()
  local file <close> = io.open(data_folder() .. "/Game.txt")
  return file ~= nil
end

local function reach_menu_after_restart()
  restart { after = 60 }
  shell.wait_for_menu()
end

--- Takes the picture in English and in Russian, by a restart in each language.
local function in_both_languages(name, reach_screen)
  for _, language in ipairs { "ru", "en" } do
    reach_menu_after_restart()
    shell.choose_language(language)
    reach_screen()
    screenshot(name .. "-" .. language)
  end
end

-- The server is down at first. The content still starts, from the catalogue that was shipped.
server.start()
server.stop()
expect_error "Error: "
start {}
wait_until "InternetError"
screenshot "server-down"
expect(not visible "MainMenu/Start", "nobody is signed in without the server's time")

server.start()
wait_until(function() return not visible "InternetError" end)
shell.reach_menu()
wait(2)
local guest = read_json "Game.txt"

-- Coming back from another window asks for the time again.
server.fail("GET /api/times", 1)
refocus()
wait_until "InternetError"
refocus()
wait_until(function() return not visible "InternetError" end)

-- The guest signs in. The first failure meets the new account's empty state, the next three the uploads.
expect_error "Replace HTTP 503"
server.fail("POST /api/public/states", 4)
tap "MainMenu/SignIn"
screenshot "sign-in"
tap "AuthGameplayMenu/Google"
wait_until "InternetError"
expect(has_guest_file(), "the guest's file stays until the server holds the progress")
wait_until(function() return not has_guest_file() end)
expect_equal(server.state().date.value, guest.date.value)
shell.wait_for_menu()

reach_menu_after_restart()
expect(visible "MainMenu/SignOut" and not visible "MainMenu/SignIn", "the account signs in silently")
expect(not has_guest_file(), "no guest was made on the way")
expect_equal(#server.state().inventory.moneyInventory.data, #guest.inventory.moneyInventory.data)
screenshot "signed-in"

server.version { currentVersion = "99.0.0", updatetedAndroid = true }
in_both_languages("new-version", function()
  tap "MainMenu/Start"
  wait_until "NewVersionMenu"
end)
server.version()

-- A quit waits for what is still unsent. The failures on the way are reported, but without the token.
local saved_at = server.state().date.value
local token = read_json("recorded/keyring/Account").TokenID
local secret_file <close> = io.open(data_folder() .. "/recorded/keyring/DeviceSecret")
local secret = secret_file:read("a")
expect(#secret == 64, "the device keeps its secret in the keyring")
expect_error "UPLOAD HTTP 503"
server.fail("states/parts", 3)
quit()
expect(server.state().date.value ~= saved_at, "the last changes reach the server")
expect(not log():find(token, 1, true), "the token is never logged")
expect(not log():find(secret, 1, true), "the device's secret is never logged")
for _, sink in ipairs { "event_stream", "parameters", "engine", "attribution", "session" } do
  local file <close> = io.open(data_folder() .. "/analytics/" .. sink .. ".jsonl")
  local events = file:read("a"):lower()
  expect(events:find "server_error" and not events:find(token, 1, true), sink .. " has the errors, and no token")
  expect(not events:find(secret, 1, true), sink .. " has no secret")
end

-- A download is cancelled, fails once, and then succeeds.
server.stall "millbrook.pack"
in_both_languages("download", function()
  tap "MainMenu/Start"
  wait_until "MainMenu/Download"
end)
tap "Download/Cancel"
server.stall()
wait(1)
expect_equal(scene(), "MainMenuScene")

expect_error "millbrook"
server.fail("millbrook.pack", 1)
tap "MainMenu/Start"
wait_until(function() return log():find('"millbrook": HTTP 503', 1, true) end)
shell.wait_for_menu()
expect_equal(scene(), "MainMenuScene")

tap "MainMenu/Start"
wait_until(function() return scene() == "LoadingScene" end)
