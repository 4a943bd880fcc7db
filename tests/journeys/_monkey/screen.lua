-- What is on the screen, and the way from there back to the controls.
local dice = require "_monkey/dice"
local lesson = require "_lesson"

local screen = {}

--- The buttons that lead towards the HUD. "Accept", "Start" and "Select" do so before the game begins;
--- "Reply" and "Next" go on through a conversation to its end.
local WAYS_OUT = { Ok = true, No = true, Exit = true, Close = true, ClosePopup = true, ClosePicker = true, Back = true,
  Cancel = true, Backdrop = true, Accept = true, Start = true, Select = true, Leave = true, Reply = true, Next = true,
  Collect = true, ExitSort = true, BoardClose = true, CamClose = true, Read = true, Done = true }
local PATIENCE_SECONDS = 120 -- The opening film has to fit in.
local GLANCE_SECONDS = 0.25
local HOLD_SECONDS = 3

local shown = {}

--- Screens with nothing to press, which a look notes when they show.
local UNTOUCHABLE = { "TimeShiftingMenu/Timer" }

--- The widgets that can be pressed: all, or those that `fits` accepts.
function screen.look(fits)
  local found = {}
  for _, path in ipairs(UNTOUCHABLE) do
    if visible(path) then shown[path] = true end
  end
  for _, widget in ipairs(widgets()) do
    shown[widget.path] = true
    if not fits or fits(widget) then table.insert(found, widget) end
  end
  return found
end

--- Whether any look has met a widget of that name, or one below a node of that name. "A/B" is a node B
--- at any depth below a node A.
function screen.has_shown(name)
  local pattern = "/" .. name:gsub("/", "/.*/") .. "/"
  for path in pairs(shown) do
    if ("/" .. path .. "/"):find(pattern) then return true end
  end
end

function screen.find(name) return widgets(name)[1] end

function screen.has_controls() return screen.find "Joystick" ~= nil end

function screen.is_way_out(widget) return WAYS_OUT[widget.name] and not widget.path:find "BuildMenu.*/Accept" end

--- Presses a button that leads out of whatever is open, if there is one.
function screen.back_out()
  local ways = screen.look(screen.is_way_out)
  if #ways > 0 then tap(dice.any(ways).point) end
end

local function can_walk()
  for _, direction in ipairs { "S", "A", "D", "W" } do
    local from = position "Player"
    key(direction, 0.1)
    if not screen.has_controls() then return false end
    local to = position "Player"
    if math.abs(to.x - from.x) + math.abs(to.z - from.z) > 0.05 then return true end
  end
end

--- Holds down what a lesson lights up, as one on the action button asks for a hold rather than a tap.
local function hold_lesson()
  local middle = position "TutorialMenu/Window"
  press { middle.x, middle.y }
  wait(HOLD_SECONDS)
  release()
end

--- Does what a sensible player would, until the HUD shows and the player walks. Fails if it never does.
--- A lesson that holds back every other touch is followed, by a tap and then by a hold.
function screen.regain_controls()
  for glance = 1, PATIENCE_SECONDS / GLANCE_SECONDS do
    if lesson.holds_back() then
      if glance % 2 == 0 then hold_lesson() else lesson.answer() end
    elseif screen.has_controls() and can_walk() then
      return
    else
      screen.back_out()
    end
    wait(GLANCE_SECONDS)
  end
  error("the player cannot get the controls back in " .. scene())
end

return screen
