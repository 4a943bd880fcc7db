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

--- Answers every step that shows until none has shown for `seconds`.
function lesson.follow(seconds)
  local idle = 0
  while idle < (seconds or 2) do
    if lesson.showing() then
      wait(0.3)
      lesson.answer()
      idle = 0
    else
      wait(0.1)
      idle = idle + 0.1
    end
  end
end

return lesson
