-- The box of the current quest, under the energy bar: its title, and a row for each thing to do.
local WIDTH = 440

local row = ui.row "Stage" { gap = 8, align = "left", width = WIDTH - 32, min_size = { 0, 44 }, active = false,
  ui.box "IconPlace" { size = 44, ui.icon "Icon" { at = "fill" } },
  ui.column "View" { grow = { 1, 0 }, gap = 2, stretch = true,
    ui.row "Line" { gap = 8,
      ui.label "Text" { grow = { 1, 0 }, font_size = 26, color = "cream", align = "Left" },
      ui.label "Progress" { font = "Bold", font_size = 26, color = "cream", wrap = false, min_size = { 56, 0 } },
    },
    ui.bar "Bar" { size = { 0, 14 }, color = "#9BE07A", amount = 0 },
  },
  ui.label "TextAll" { grow = { 1, 0 }, font_size = 26, color = "cream", align = "Left" },
  StageView {
    icon = ref "Icon", view = ref "View", text = ref "Text", textAll = ref "TextAll", progress = ref "Progress",
    barFill = ref "Bar", fill = ref "Bar/Fill",
  },
}

return ui.column "QuestsView" { width = WIDTH, gap = 6, padding = { 16, 12 }, align = "top_left", stretch = true,
  FadeGroup { alpha = 0 },
  Picture { sprite = "ui/frames/rounded", color = "#2A1A0EA6" },
  ui.row "Head" { gap = 8, align = "left",
    ui.icon "Sign" { size = 36, sprite = "ui/signs/quest" },
    ui.heading "Name" { grow = { 1, 0 }, font_size = 28, color = "gold", align = "Left" },
  },
  ui.column "Stages" { gap = 4, stretch = true, row },
  TutorialArea { key = "QuestBox" },
  QuestsView {
    questCanvasGroup = ref ".", nameQuest = ref "Name", stageTemplate = ref "Stage",
    doneStageQuest = "#9BE07A", defoultStageQuest = "#FFF6E3",
  },
}
