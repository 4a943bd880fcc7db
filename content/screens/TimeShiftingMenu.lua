local GLOW = "#8FF0E4"

local function spin(speed) return ObjectRotation { axis = { 0, 0, 1 }, speed = speed } end

return ui.screen "TimeShiftingMenu" {
  SoundSource { sound = "sounds/time_shift", playsOnEnable = true },
  ui.backdrop "Backdrop" { color = "#0A1C1EF0" },
  ui.picture "Outer" { size = 960, sprite = "ui/time_shift/outer_comets", spin(72) },
  ui.picture "Dial" { size = 840, sprite = "ui/time_shift/dial" },
  ui.picture "Inner" { size = 670, sprite = "ui/time_shift/inner_comets", spin(180) },
  ui.heading "Caption" { text = ui.key "TimeShift", position = { 0, 130 }, size = { 440, 60 }, font_size = 34, color = "gold" },
  ui.label "Timer" { text = "23:59:59", size = { 580, 170 }, font = "Bold", font_size = 116, color = GLOW, wrap = false },
  ui.icon "Sprout" { position = { 0, -160 }, size = 88, glyph = "leaf", color = "#3F8F8B" },

  ui.column "Error" { at = "center", size = { 1000, 430 }, gap = 8, active = false,
    Picture { sprite = "ui/buttons/refusal" },
    SoundSource { sound = "sounds/alarm", playsOnEnable = true },
    ui.icon "Alert" { size = 80, glyph = "alert", color = "white" },
    ui.heading "Warning" { text = ui.key "TimeShiftFailure", size = { 920, 80 }, font_size = 50, outline = "#862E30" },
    ui.label "Text" { size = { 920, 70 }, font = "Bold", font_size = 44, color = "#FFE0D8" },
  },
  TimeShiftingMenu { timerText = ref "Timer", errorGo = ref "Error", errorText = ref "Error/Text" },
}
