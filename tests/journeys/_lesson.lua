-- The lessons of the first moves: an overlay that lights up one control at a time and lets only
-- that be touched.
local lesson = {}

--- Whether a step of a lesson shows.
function lesson.showing() return visible "TutorialMenu/Window" end

--- Waits until a step shows.
function lesson.expect(seconds)
  wait_until(lesson.showing, seconds or 10)
  wait(0.6) -- The hand comes down once.
end

--- The hint of the step that shows, if it has one.
function lesson.hint()
  if visible "TutorialMenu/HintText" then return text "TutorialMenu/HintText" end
end

--- Does what the step that shows asks: its OK, or a tap in the middle of what it lights up.
function lesson.answer()
  if visible "TutorialMenu/Ok" then
    tap "TutorialMenu/Ok"
  else
    -- The window is no more than a hole over the element, which takes the tap.
    local middle = position "TutorialMenu/Window"
    tap { middle.x, middle.y }
  end
  wait(0.3)
end

--- Whether the step that shows holds back every touch but those that it asks for. The first lessons
--- leave the veil out of those that do not.
function lesson.holds_back()
  return lesson.showing() and visible "TutorialMenu/Below" and not visible "LoadingMenu"
end

--- Answers every step that holds back touches until none has for `seconds`.
function lesson.follow(seconds)
  local idle = 0
  while idle < (seconds or 2) do
    if lesson.holds_back() then
      wait(0.3)
      lesson.answer()
      idle = 0
    else
      wait(0.1)
      idle = idle + 0.1
    end
  end
end

local function close_the_bag()
  if visible "InventoryMenu/Exit" then
    tap "InventoryMenu/Exit"
    wait(0.3)
  end
end

--- Follows the lesson on the bag that comes after the yard, and closes the bag again.
function lesson.look_in_bag()
  lesson.follow()
  close_the_bag()
end

--- Before a walk: answers a lesson that holds back the stick, as a player would, and closes the
--- bag if the lesson opened it. One on the action button, which waits for something to use or to
--- clear away, is answered by a tap that starts on it.
function lesson.clear_the_way()
  if not lesson.holds_back() then return end
  lesson.follow(0.5)
  close_the_bag()
end

return lesson
