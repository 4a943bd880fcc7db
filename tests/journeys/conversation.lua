-- A conversation on screen: walking onto the lookout over the hollow makes the player think aloud,
-- in each language. The HUD makes way, a tap goes on, and at the end everything comes back.
local play = require "_play"
local shell = require "_shell"

local LOOKOUT = { 28, 0, 8 }

--- Walks onto the lookout and reads its two lines, taking a picture of the first.
local function think_aloud(picture)
  walk_to(LOOKOUT, 1)
  wait_until("DialogueMenu/Line", 5)
  expect(not visible "GameplayMenu/Inventory", "the HUD stays during the conversation")
  expect_equal(text "DialogueMenu/Name", picture == "conversation-ru" and "Вы" or "You")
  local first = text "DialogueMenu/Line"
  screenshot(picture)
  tap "DialogueMenu/Next"
  wait(0.2)
  expect(text "DialogueMenu/Line" ~= first, "a tap does not go on")
  tap "DialogueMenu/Next"
  wait_until(function() return not visible "DialogueMenu" end, 2)
  wait(0.5)
  expect(visible "GameplayMenu", "the HUD does not come back")
end

play.start { at = { 24, 0, 8 }, turn = 90 }
think_aloud "conversation-en"

-- The lookout speaks only on the first visit: the next one only counts.
walk_to({ 22, 0, 8 }, 1)
walk_to(LOOKOUT, 1)
wait(1)
expect(not visible "DialogueMenu", "the lookout talks again")

-- In Russian, from a fresh start of the same save.
quit()
start { save = make_save { at = { 24, 0, 8 }, turn = 90 } }
shell.reach_menu()
shell.choose_language "ru"
tap "MainMenu/Start"
wait_until(function() return scene() == "WillowHollow" end)
play.wait_for_level()
wait(1.5)
if visible "AuthGameplayMenu/Close" then tap "AuthGameplayMenu/Close" end
think_aloud "conversation-ru"
