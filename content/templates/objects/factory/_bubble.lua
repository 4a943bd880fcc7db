--- The bubble of a `TimerCraftView`: a round face with a ring that fills as the cycle runs. Over the
--- machine, in the world, it holds the goods' icon and their count, with the time left under it and
--- a tick once there is something to collect. On a screen it holds the time left alone, or, with
--- `time = false`, whatever `center` is.
return function(name, o)
  local size, in_world = o.size or 150, o.in_world
  local timer = o.time ~= false
  return ui.box(name) { size = size, FadeGroup {},
    ui.picture "Rim" { at = "fill", sprite = "ui/frames/circle", color = "text" },
    ui.picture "Face" { at = "fill", margin = 5, sprite = "ui/frames/circle", color = "cream" },
    ui.box "Timer" { at = "fill",
      ui.picture "Ring" { at = "fill", margin = 5, sprite = "ui/hud/ring", color = "green", fill = "Clockwise" },
      timer and (in_world
        and ui.heading "Time" { at = "bottom", position = { 0, -44 }, font_size = 34, outline = true, wrap = false }
        or ui.heading "Time" { at = "center", font_size = 34, wrap = false }) or false,
    },
    in_world and ui.icon "Icon" { size = size * 0.56 } or false,
    in_world and ui.heading "Count" { at = "bottom_right", margin = { 4, 8 }, font_size = 34, outline = true, wrap = false } or false,
    in_world and ui.picture "Done" { at = "top_right", margin = -6, size = size * 0.32, sprite = "ui/frames/circle", color = "green", active = false,
      ui.icon "Tick" { glyph = "tick", size = size * 0.2, color = "white" },
    } or false,
    o.center or false,
    TimerCraftView { icon = in_world and ref "Icon" or nil, count = in_world and ref "Count" or nil,
      completed = in_world and ref "Done" or nil, timerRoot = ref "Timer", timer = timer and ref "Time" or nil,
      fill = ref "Ring", rotateToCamera = in_world or false },
  }
end
