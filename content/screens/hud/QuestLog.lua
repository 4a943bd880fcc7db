-- The developer's listing of the running quests and their stages, under the developer's HUD only.
return ui.column "QuestLog" { at = "top", margin = { 0, 96 }, padding = { 16, 10 }, min_size = { 320, 0 }, align = "top_left",
  Picture { sprite = "ui/frames/rounded", color = "#1A120BC0" },
  ui.label "Text" { text = "", font_size = 22, color = "cream", align = "Left", wrap = false, markup = true },
  QuestLog { text = ref "Text" },
}
