--- A menu that is one window in the middle of a dimmed screen. `parts` are the options and
--- contents of the window.
return function(name, component, parts)
  return ui.screen(name) { ui.backdrop "Backdrop" {}, ui.panel "Window" (parts), component }
end
