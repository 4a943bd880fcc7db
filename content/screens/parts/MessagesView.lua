-- The HUD's feed. It grows downwards from where it is put.
return ui.column "MessagesView" { at = "top_left", width = 520, gap = 8, align = "top_left",
  ui.card "Notice" { blocks = false, padding = { 20, 10 }, gap = 12,
    ui.icon "Icon" { size = 52 },
    ui.label "Text" { font = "Bold", font_size = 30, align = "Left" },
    GlobalMessageView { image = ref "Icon", text = ref "Text" },
  },
  MessagesView {
    messageTemplate = ref "Notice", addColor = "#3E8637", removeColor = ui.color.red,
    energy = "ui/signs/energy", quest = "ui/signs/quest",
  },
}
