-- The markers that point at things in the world.
local SIZE = 104

local function marker(name, parts)
  return ui.box(name) { size = SIZE, active = false, FadeGroup {},
    ui.box "Arrow" { size = SIZE, ui.picture "Tip" { at = "bottom", margin = { 0, -24 }, size = 40, sprite = "ui/marker_tip" } },
    ui.picture "Rim" { at = "fill", sprite = "ui/frames/circle", color = "text" },
    ui.picture "Face" { at = "fill", margin = 4, sprite = "ui/frames/circle", color = "cream" },
    parts,
  }
end

local function caption(name) return ui.heading(name) { at = "top", position = { 0, 36 }, font_size = 30, outline = true, wrap = false } end

return ui.box "Markers" { at = "fill",
  marker("Marker", {
    ui.picture "Ring" { at = "fill", margin = 4, sprite = "ui/hud/ring", color = "green", fill = "Clockwise" },
    ui.icon "Icon" { size = 60, sprite = "ui/hud/bag" },
    caption "Time",
    ui.heading "Count" { at = "bottom_right", margin = { -16, 0 }, font_size = 30, outline = true, wrap = false },
    ui.picture "Error" { at = "top_right", margin = -10, size = 44, sprite = "ui/frames/circle", color = "red", Pulse { swell = 0.2 },
      ui.icon "Sign" { glyph = "alert", size = 30, color = "white" },
    },
    TargetView { arrow = ref "Arrow", icon = ref "Icon", fillImage = ref "Ring", timerText = ref "Time", countText = ref "Count", error = ref "Error" },
  }),
  marker("QuestMarker", {
    ui.icon "Icon" { size = 72, sprite = "ui/signs/quest" },
    caption "Distance",
    QuestTargetView { arrow = ref "Arrow", distText = ref "Distance" },
  }),
  TargetsView { targetViewPrefab = ref "Marker", targetQuestViewPrefab = ref "QuestMarker" },
}
