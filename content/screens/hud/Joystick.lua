-- The stick, with the corner of the screen in which a finger calls it.
return ui.picture "Joystick" { at = { 0, 0, 0.38, 0.55 }, color = "clear", blocks = true,
  ui.picture "Pad" { at = "bottom_left", size = 260, pivot = { 0.5, 0.5 }, position = { 220, 210 }, sprite = "ui/hud/stick_pad",
    TutorialArea { key = "Joystick", isPointerHandler = true },
    ui.picture "Knob" { size = 128, sprite = "ui/hud/stick_knob" },
  },
  Joystick { joystick = ref "Knob", pad = ref "Pad", movementRange = 90, isAllVisibleJoystick = true },
}
