local function reading(name)
  return ui.row(name .. "Row") { gap = 4,
    ui.icon "Icon" { size = 38, sprite = "ui/hud/" .. name:lower() },
    ui.label(name) { text = "0%", font = "Bold", font_size = 28, color = "white", wrap = false },
  }
end

return ui.column "ZoneView" { gap = 8, align = "top_right", FadeGroup { alpha = 0 },
  ui.column "Panel" { gap = 0, padding = { 20, 10 }, min_size = { 250, 0 },
    Picture { sprite = "ui/frames/rounded", color = "#2A1A0E80" },
    ui.heading "Name" { font_size = 28, height = 40, color = "cream", wrap = false },
    ui.row "Readings" { reading "Ground", reading "Water", reading "Air" },
  },
  ui.row "Message" { gap = 8, FadeGroup { alpha = 0 },
    ui.icon_button "AskDrone" { size = 88, glyph = "question", active = false },
    ui.pill "Outline" { height = 48, padding = { 3, 0 },
      ui.pill "Face" { height = 42, color = "#33271E",
        ui.label "Text" { font = "Bold", font_size = 26, wrap = false },
      },
    },
  },
  ZoneView {
    nameZoneText = ref "Name", groundPollutionText = ref "Ground", airPollutionText = ref "Air",
    waterPollutionView = ref "WaterRow", waterPollutionText = ref "Water",
    messageCanvas = ref "Message", messageText = ref "Face/Text", messageOutline = ref "Outline", dronButton = ref "AskDrone",
    natureAlive = "#9BE07A", natureFight = "#FFD262", natureDied = "#FF9C8A",
    -- The drone can be asked once it has met the player.
    questDataActive = "quests/opening/past",
  },
}
