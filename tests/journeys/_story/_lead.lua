-- How the story leads: the quest box, the player's own words, and the rewards that come between.
local lead = {}

--- The title of the quest in the HUD's quest box, or nil while none shows.
function lead.quest()
  if not visible "QuestsView/Name" then return nil end
  return text "QuestsView/Name"
end

--- Waits until the quest box shows that title.
function lead.expect_quest(title, seconds)
  wait_until(function() return lead.quest() == title end, seconds or 10)
end

--- Reads a conversation to its end, a tap a line, and gives the lines it showed.
function lead.listen(seconds)
  local lines = {}
  wait_until("DialogueMenu/Line", seconds or 5)
  while visible "DialogueMenu/Line" do
    table.insert(lines, text "DialogueMenu/Line")
    tap "DialogueMenu/Next"
    wait(0.3)
  end
  return lines
end

--- Takes what a reward pop-up shows, after a look at it.
function lead.collect(picture, seconds)
  wait_until("RewardMenu/Collect", seconds or 5)
  expect(visible "RewardMenu/Entries", "the reward pop-up shows nothing")
  if picture then screenshot(picture) end
  tap "RewardMenu/Collect"
  wait_until(function() return not visible "RewardMenu" end, 3)
end

--- Lets whatever has come up go by: conversations are read through and rewards taken, until for
--- `quiet` seconds nothing more comes.
function lead.settle(quiet)
  quiet = quiet or 2.5
  local still = 0
  while still < quiet do
    if visible "DialogueMenu/Next" then
      tap "DialogueMenu/Next"
      still = 0
    elseif visible "RewardMenu/Collect" then
      tap "RewardMenu/Collect"
      still = 0
    else
      still = still + 0.25
    end
    wait(0.25)
  end
end

return lead
