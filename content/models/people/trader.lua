local hat = shape.lathe { at = { 0, 0.34, -0.02 }, turn = { -10, 0, 0 }, sides = 12, color = palette.straw,
  { 0, 0 }, { 0.41, -0.02 }, { 0.42, 0.01 }, { 0.25, 0.05, palette.red }, { 0.24, 0.11, palette.straw }, { 0.2, 0.21 }, { 0, 0.24 },
}

return figure.person { build = "female", outfit = "overalls", face = "Freckled", hair = "Braids",
  tones = { skin = "#E0A878", hair = "#B5482A", eyes = "#4E9F4A" },
  colors = { top = palette.yellow, bottom = palette.machine },
  extras = { Head = hat },
}
