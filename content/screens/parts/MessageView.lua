-- The HUD's floating text, which starts above the player's head.
return ui.box "MessageView" { at = "center", position = { 0, 160 }, size = { 1200, 120 },
  ui.heading "Text" { size = { 1200, 120 }, font_size = 44, outline = true, active = false, FadeGroup {} },
  MessageView { textTemplate = ref "Text" },
}
