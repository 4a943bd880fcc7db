--- The screen of a `BuildingMenu`: a window on the right, which leaves the building in view. `body` goes
--- under its description, and `on_top` over the whole screen.
return function(name, Menu, fields, body, on_top)
  fields.nameText, fields.descriptionText = ref "Window/Title/Text", ref "Description"
  fields.icon, fields.close = ref "Subject", ref "Exit"

  return ui.screen(name) {
    ui.backdrop "Backdrop" { color = "#00000000" },
    ui.panel "Window" { at = { 0.725, 0.45 }, pivot = { 0.5, 0.5 }, title = "", width = 680,
      ui.row "About" { gap = 24,
        ui.card "Portrait" { size = 168, layout = false, ui.icon "Subject" { size = 136 } },
        ui.label "Description" { width = 392, align = "Left" },
      },
      body,
      ui.close_button "Exit",
    } { inside "Title/Text" { Label { fontSize = 38 } } },
    on_top or false,
    Menu(fields),
  }
end
