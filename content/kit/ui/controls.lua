-- The things that a player works.
local theme = require "kit/ui/theme"
local ui = require "kit/ui/basics"
local widget = require "kit/ui/widget"
local define, pair, color = widget.define, widget.pair, theme.color

local TOUCH = theme.touch

local function tone_of(o) return theme.tones[o.tone] or error(('there is no tone "%s"'):format(o.tone), 0) end

local function button_of(o)
  return Button {
    sound = "sounds/click", onClick = o.on_click and { o.on_click }, interactable = o.interactable,
    isCancel = o.cancel or nil,
  }
end

--- The icon that the option `sprite` or `glyph` asks for, if either does.
local function icon_of(o, size, ink)
  local sprite, glyph = o.sprite, o.glyph
  if not (sprite or glyph) then return false end
  return ui.icon "Icon" { sprite = sprite, glyph = glyph, color = glyph and ink, size = size * (sprite and 1.3 or 1) }
end

--- An icon and a text side by side, in the middle of a control.
local function caption(o, tone, font_size)
  local text = o.text
  return {
    RowLayout { gap = 12, padding = { text and 32 or 22, 4 } },
    icon_of(o, 44, tone.ink),
    text ~= nil and ui.heading "Text" {
      text = text, font_size = o.font_size or font_size, color = tone.ink,
      outline = tone.ink == color.white and tone.rim,
    },
  }
end

--- Catches the pointer for a control that is mostly empty space.
local function hit_area() return Picture { color = color.clear, blocksPointer = true } end

local function round_face(tone, size)
  return Picture {
    sprite = "ui/buttons/round_" .. tone, overhang = pair(theme.overhang.button * size / TOUCH), blocksPointer = true,
  }
end

ui.button = define({ tone = "main", size = { 0, TOUCH } }, function(o, children)
  return {
    Picture { sprite = "ui/buttons/" .. o.tone, overhang = pair(theme.overhang.button), blocksPointer = true },
    button_of(o), caption(o, tone_of(o), 36), children,
  }
end)

local function round_button(defaults)
  return define(defaults, function(o, children)
    return { round_face(o.tone, o.size), button_of(o), icon_of(o, o.size * 0.54, tone_of(o).ink), children }
  end)
end

ui.icon_button = round_button { tone = "plain", size = 96 }

local close_button = round_button {
  tone = "refusal", glyph = "close", size = TOUCH, at = "top_right", margin = -20, cancel = true,
}

--- It needs no options: `ui.close_button "Exit"`. Escape presses it, as does `cancel = true` on any button.
function ui.close_button(name)
  local plain = close_button(name) {}
  return setmetatable(plain, { __call = function(_, given) return close_button(name)(given) end })
end

local function tab_face(o)
  return {
    Picture { sprite = "ui/frames/card", overhang = pair(theme.overhang.card), blocksPointer = true },
    ui.card "Selected" { at = "fill", selected = true, layout = false, active = o.on or false },
    caption(o, theme.tones.plain, 32),
  }
end

local TAB = { size = { 0, TOUCH } }
ui.tab = define(TAB, function(o, children) return { tab_face(o), button_of(o), children } end)
ui.choice = define(TAB, function(o, children)
  return { tab_face(o), Toggle { sound = "sounds/click", isOn = o.on, onView = ref "Selected" }, children }
end)
ui.tabs = define({ layout = "row", gap = 12 }, function(o, children)
  return { ui.layout_of(o), ToggleGroup {}, children }
end)

local function knob(name, size, options)
  options.size, options[1] = size, round_face("plain", size)
  return ui.box(name)(options)
end

ui.toggle = define({ size = { 128, TOUCH } }, function(o, children)
  local function side(name, is_shown, track, at)
    return ui.picture(name) {
      size = { 120, 52 }, sprite = "ui/frames/" .. track, color = track == "fill" and "green" or nil, active = is_shown,
      knob("Knob", 64, { at = at, margin = { -4, 0 }, position = { 0, 3 } }),
    }
  end
  return {
    hit_area(), Toggle { sound = "sounds/click", isOn = o.on, onView = ref "On", offView = ref "Off" },
    side("Off", not o.on, "track", "left"), side("On", o.on or false, "fill", "right"), children,
  }
end)

ui.slider = define({ size = { 480, TOUCH } }, function(o, children)
  return {
    hit_area(),
    Slider {
      value = o.value, minValue = o.min, maxValue = o.max, wholeNumbers = o.whole_numbers,
      track = ref "Track", fill = ref "Track/Fill", handle = ref "Track/Handle",
    },
    ui.box "Track" {
      at = { 0, 0.5, 1, 0.5 }, margin = { 32, 0 }, height = 32,
      ui.picture "Groove" { at = "fill", margin = { -24, 0 }, sprite = "ui/frames/track" },
      ui.picture "Fill" { at = "fill", margin = { -24, 0, 0, 0 }, sprite = "ui/frames/fill", color = "green" },
      knob("Handle", 64, { position = { 0, 3 } }),
    },
    children,
  }
end)

ui.input = define({ size = { 480, TOUCH } }, function(o, children)
  local line = { at = "fill", margin = { 28, 8 }, align = "Left", wrap = false }
  local function text_line(name, options)
    for key, value in pairs(line) do options[key] = value end
    return ui.label(name)(options)
  end
  return {
    Picture { sprite = "ui/frames/field", blocksPointer = true },
    TextField {
      text = o.text, maxLength = o.max_length, label = ref "Text", placeholder = ref "Placeholder", caret = ref "Caret",
    },
    text_line("Text", { ui.picture "Caret" { at = "left", size = { 3, 40 }, color = "text", active = false } }),
    text_line("Placeholder", { text = o.placeholder, color = "faint" }),
    children,
  }
end)
