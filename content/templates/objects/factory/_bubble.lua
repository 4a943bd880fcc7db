--- The bubble of a `TimerCraftView`: the goods' icon and count in a round face, a ring that fills as
--- the cycle runs, the time left under it, and a tick once there is something to collect. It is the
--- same in the world, over the machine, and on its screen.
return function(name, o)
  o = o or {}
  local size = o.size or 150
  return ui.box(name) { size = size, position = o.position, FadeGroup {},
    ui.picture "Rim" { at = "fill", sprite = "ui/frames/circle", color = "text" },
    ui.picture "Face" { at = "fill", margin = 5, sprite = "ui/frames/circle", color = "cream" },
    ui.box "Timer" { at = "fill",
      ui.picture "Ring" { at = "fill", margin = 5, sprite = "ui/hud/ring", color = "green", fill = "Clockwise" },
      o.time ~= false and ui.heading "Time" { at = "bottom", position = { 0, -46 }, font_size = 34, outline = true, wrap = false } or false,
    },
    ui.icon "Icon" { size = size * 0.56 },
    ui.heading "Count" { at = "bottom_right", margin = { -10, -4 }, font_size = 36, outline = true, wrap = false },
    ui.picture "Done" { at = "top_right", margin = -10, size = size * 0.34, sprite = "ui/frames/circle", color = "green", active = false,
      ui.icon "Tick" { glyph = "tick", size = size * 0.22, color = "white" },
    },
    TimerCraftView { icon = ref "Icon", count = ref "Count", completed = ref "Done", timerRoot = ref "Timer",
      timer = o.time ~= false and ref "Time" or nil, fill = ref "Ring", rotateToCamera = o.in_world or false },
  }
end
