-- The point of a marker.
return svg.sprite { size = { 40, 40 },
  svg.path { d = "M4 8 H36 L20 36 Z", fill = "#F2B84B", stroke = "#4A3728", stroke_width = 4, stroke_linejoin = "round" },
}
