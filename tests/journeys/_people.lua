-- Meeting the people of the story: their menu, their talks and gifts. People go by their node
-- names: "Mila", "Oskar", "Vera", "Ilya", "Pip".
local films = require "_films"
local lead = require "_story/_lead"
local quest_log = require "_quest_log"

local people = {}

--- Walks up to a person and uses them. Gives the screen that came: "NPCMenu", or "DialogueMenu"
--- for one who goes straight into their quest talk.
function people.use(name)
  -- One who strolls on while the player comes is walked up to again, as a player would.
  for _ = 1, 3 do
    walk_to(name, 1.1)
    if people.distance(position(name), position "Player") <= 1.2 then break end
  end
  wait(0.6)
  tap "ActionButton"
  wait_until(function() return visible "NPCMenu/Leave" or visible "DialogueMenu/Line" end, 5)
  wait(0.5)
  return visible "DialogueMenu/Line" and "DialogueMenu" or "NPCMenu"
end

--- Reads a conversation to its end, taking the first reply wherever the player has to answer, and
--- gives the lines that it showed. `each_line(line, speaker, count)` is called as each new line
--- shows, with the count of lines so far.
function people.converse(seconds, each_line)
  local lines = {}
  wait_until("DialogueMenu/Line", seconds or 5)
  while visible "DialogueMenu" do
    if visible "DialogueMenu/Line" then
      local line = text "DialogueMenu/Line"
      if lines[#lines] ~= line then
        table.insert(lines, line)
        if each_line then
          local name = "DialogueMenu/Window/Words/Name"
          each_line(line, visible(name) and text(name) or "", #lines)
        end
      end
    end
    if visible "DialogueMenu/Reply" then
      tap "DialogueMenu/Reply"
    elseif visible "DialogueMenu/Next" then
      tap "DialogueMenu/Next"
    end
    wait(0.3)
  end
  return lines
end

--- Reads a conversation to its end as `converse` does, with a picture of each line, named after
--- `picture` and the line's number.
function people.read(picture)
  return people.converse(5, function(_, _, count)
    wait(0.3)
    screenshot(("%s-%d"):format(picture, count))
  end)
end

--- In the person's menu: the quest talk, then back in the menu.
function people.quest_talk(picture)
  tap "NPCMenu/Quest"
  wait_until("DialogueMenu/Line", 5)
  if picture then screenshot(picture) end
  return people.converse()
end

--- The person's quest talk, read through, with a picture of its first line and of the first that
--- Pixel says, if `pixel_picture` is given; the reward of the followed errand is taken if it hands
--- one in, and so is any other that comes up.
function people.errand_talk(name, picture, rewarded, pixel_picture)
  expect_equal(people.use(name), "NPCMenu")
  tap "NPCMenu/Quest"
  wait_until("DialogueMenu/Line", 5)
  screenshot(picture)
  local pixel = false
  local lines = people.converse(5, function(_, speaker)
    if pixel_picture and not pixel and speaker == lead.say("Pixel", "Dialogue") then
      pixel = true
      wait(0.3)
      screenshot(pixel_picture)
    end
  end)
  if pixel_picture then expect(pixel, "Pixel says nothing in " .. name .. "'s talk") end
  if rewarded then lead.collect() end
  -- One that closes by itself as the talk hands it what it asks comes up as well.
  wait(0.5)
  while visible "RewardMenu/Collect" do lead.collect() end
  people.leave()
  return lines
end

--- A person's quest talk, from their menu, read with a picture of each line, and the rewards that
--- come up with it taken.
function people.hear_quests(name, picture)
  expect_equal(people.use(name), "NPCMenu")
  tap "NPCMenu/Quest"
  local lines = people.read(picture)
  wait(0.5)
  -- The errand that the quest box follows, if it hands one in, is paid with a pop-up.
  while visible "RewardMenu/Collect" do lead.collect(picture .. "-reward") end
  people.leave()
  expect(#lines >= 1, name .. " says nothing in " .. picture)
  return lines
end

--- Hears the person's quest talk, with pictures, until the errand is in that state, at most so many
--- times (3 by default): what else they have waiting, they take in first.
function people.talk_until(name, picture, errand, wanted, turns)
  for turn = 1, turns or 3 do
    if quest_log.live_state(errand) == wanted then break end
    people.hear_quests(name, turn == 1 and picture or picture .. "-" .. turn)
  end
  quest_log.expect_live_state(errand, wanted)
end

--- The talk of one who goes straight into it, as Pip does, read with a picture of each line.
function people.hear(name, picture)
  expect_equal(people.use(name), "DialogueMenu")
  local lines = people.read(picture)
  lead.settle(1)
  return lines
end

--- In the person's menu: a chat, which raises the relation once a cool-down.
function people.chat(picture)
  tap "NPCMenu/Talk"
  wait_until("DialogueMenu/Line", 5)
  if picture then screenshot(picture) end
  return people.converse()
end

--- In the person's menu: gives one of an item of that shown name, and hears the thanks.
function people.give(name, picture)
  tap "NPCMenu/Gift"
  wait_until("GiftMenu/Exit", 5)
  wait(0.3)
  local given = false
  for _, cell in ipairs(widgets()) do
    if cell.name:match "^Cell%d*$" and cell.path:match "GiftMenu/" and not given then
      tap(cell.path)
      wait_until("ItemPopup/Give", 2)
      if text "ItemPopup/ItemName" == name then
        wait(0.3)
        if picture then screenshot(picture) end
        tap "ItemPopup/Give"
        wait(0.5)
        given = true
      end
    end
  end
  expect(given, "the bag holds no " .. name .. " to give")
  return people.converse()
end

--- Leaves the person's menu, and lets the reward of a handed-in quest come, after the chapter's
--- closing film that a hand-in may bring.
function people.leave()
  -- The reward of the hand-in waits behind the film.
  if films.watch(0.3) and visible "RewardMenu/Collect" then lead.collect() end
  wait_until("NPCMenu/Leave", 5)
  tap "NPCMenu/Leave"
  wait_until(function() return not visible "NPCMenu" end, 3)
  lead.settle(1)
end

--- The relation with a person as the save keeps it, in its dialogue variable.
function people.relation(name)
  local value = save().quests.value:match("'" .. name .. "Relation':(%-?%d+)")
  return tonumber(value) or 0
end

--- A person's saved record, from the characters of the save.
function people.record(name)
  for _, record in ipairs(save().nonPlayerCharacters.data) do
    if record.Name == name then return record end
  end
end

--- How far apart two positions are, along the ground.
function people.distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end

return people
