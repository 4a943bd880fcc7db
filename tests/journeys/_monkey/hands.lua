-- Gestures at random, on whatever is on the screen. They prefer what has been touched least.
local dice = require "_monkey/dice"
local screen = require "_monkey/screen"

local hands = {}

local WIDTH, HEIGHT = 1920, 1080
local SECOND_FINGER = 1
local KEYS = { "W", "A", "S", "D", "LeftShift", "Enter", "Escape", "Backspace" }
local TEXTS = { "Ivy", "Ёж", " ", "<color=red>", "{0}", "\"'$\\", "99999999999" }
--- The buttons that change the world, at the end of several right choices.
local DEEDS = { Place = true, Accept = true, Build = true, Add = true, Grow = true, Create = true, Boost = true,
  Confirm = true }

local touches = {}

--- Numbered widgets are of one family, so that thirty cells do not crowd out the button beside them.
local function family_of(widget) return (widget.path:gsub("%d+", "")) end

local function anywhere() return { dice.between(0, WIDTH), dice.between(0, HEIGHT) } end

local function some_widget(fits)
  local candidates, family_sizes = screen.look(fits), {}
  if #candidates == 0 then return anywhere() end
  for _, widget in ipairs(candidates) do
    widget.family = family_of(widget)
    family_sizes[widget.family] = (family_sizes[widget.family] or 0) + 1
  end

  local widget = dice.weighted(candidates, function(candidate)
    if screen.is_way_out(candidate) then return 0.15 end
    if DEEDS[candidate.name] then return 4 end
    local freshness = 1 / (8 + (touches[candidate.family] or 0))
    return 25 * freshness / math.sqrt(family_sizes[candidate.family])
  end)
  touches[widget.family] = (touches[widget.family] or 0) + 1
  return widget.point
end

local function some_draggable() return some_widget(function(widget) return widget.takes_drags end) end

local function tap_widget() tap(some_widget()) end

local function tap_anywhere() tap(anywhere()) end

--- Where the things are that the camera looks at.
local function tap_near_middle() tap { dice.between(0.25, 0.75) * WIDTH, dice.between(0.3, 0.8) * HEIGHT } end

local function tap_twice()
  local point = some_widget()
  tap(point)
  tap(point)
end

local function drag_between_widgets() drag(some_draggable(), some_widget(), 0.05) end

local function drag_away() drag(some_draggable(), anywhere(), dice.between(0, 0.4)) end

local function turn_wheel() wheel(some_draggable(), math.random(-8, 8)) end

local function press_key() key(dice.any(KEYS), dice.between(0, 0.3)) end

local function type_text() type(dice.any(TEXTS)) end

local function look_away() refocus(dice.any { 0, 20, 900 }) end

--- Both are pressed before either has had its effect.
local function press_two()
  local first, second = some_widget(), some_widget()
  press(first)
  press(second, SECOND_FINGER)
  if dice.chance(0.5) then release() end
  release_all()
end

--- Something else happens while a finger holds or drags.
local function interrupt()
  press(some_widget(), SECOND_FINGER)
  if dice.chance(0.5) then move(some_widget(), SECOND_FINGER) end
  for _ = 1, math.random(3) do dice.any { tap_widget, tap_widget, drag_between_widgets, screen.back_out }() end
  if dice.chance(0.5) then move(some_widget(), SECOND_FINGER) end
  dice.any { release_all, release_all, look_away }()
end

local GESTURES = {
  { 60, tap_widget }, { 3, tap_anywhere }, { 6, tap_near_middle }, { 5, tap_twice }, { 8, drag_between_widgets },
  { 4, drag_away }, { 1, turn_wheel }, { 2, press_key }, { 1, type_text }, { 7, press_two }, { 5, interrupt },
  { 1, look_away },
}

--- How many gestures there have been.
hands.steps = 0

function hands.fidget()
  dice.run_one(GESTURES)
  if dice.chance(0.1) then wait(dice.between(0, 0.5)) end
  hands.steps = hands.steps + 1
end

return hands
