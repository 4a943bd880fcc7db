-- The surfaces of screens. The white ones are meant to be tinted.
local shapes = require "_shapes"
local theme = require "kit/ui/theme"
local color = theme.color

--- A nine-slice sprite around a rounded box, which `draw` paints.
local function frame(radius, margin, draw)
  local corner = radius + margin + 12
  local side = 2 * corner + 8
  local box = { margin, margin, side - 2 * margin, side - 2 * margin, radius }
  return svg.sprite { size = { side, side }, border = { corner, corner }, draw(box) }
end

--- The same for thin things, whose ends stay round at any thickness below 48.
local function capsule(parts)
  return svg.sprite { size = { 56, 56 }, border = { 24, 24 }, parts }
end
local CAPSULE = { 0, 0, 56, 56, 24 }

local function lowered(box, drop) return { box[1], box[2] + drop, box[3], box[4] - drop, box[5] } end
local function raised(box, lip) return { box[1], box[2], box[3], box[4] - lip, box[5] } end

--- A hollow, shaded under its upper edge.
local function hollow(box, shade, floor)
  return { svg.box(box, shade), svg.box(lowered(box, 5), floor) }
end

local function card(face, lip, rim)
  return frame(24, theme.overhang.card, function(box)
    return {
      shapes.shadow(box, 4, 7, 0.16),
      svg.box(box, rim), svg.box(box, lip, -2.5), svg.box(raised(box, 5), face, -2.5),
    }
  end)
end

local function ribbon()
  local tail = {
    svg.path {
      d = "M84 36 H8 L30 72 L8 110 H84 Z", fill = "#478F3D",
      stroke = "#2F682D", stroke_width = 4, stroke_linejoin = "round",
    },
    svg.path { d = "M52 92 L85 111 V92 Z", fill = "#2F682D" },
  }
  local band = { 48, 4, 144, 94, 18 }
  return svg.sprite {
    size = { 240, 120 }, border = { 112, 58 },
    svg.gradient("band", 4, "#7FCB60", 92, "#55A845"),
    shapes.shadow(band, 8, 10, 0.25),
    tail, svg.g { transform = "translate(240 0) scale(-1 1)", tail },
    svg.box(band, "#2F682D"), svg.box(band, "#3E8637", -3.5), svg.box(raised(band, 6), "url(#band)", -3.5),
    svg.g { opacity = 0.4, svg.line("M68 15 H172", 4, color.white) },
  }
end

return assets {
  panel = frame(48, theme.overhang.panel, function(box)
    return {
      shapes.shadow(box, 12, 27, 0.4),
      svg.box(box, "#7C5234"), svg.box(box, color.wood, -3), svg.box(raised(box, 8), "#CB9A66", -3),
      svg.box(raised(box, 8), "#EBD6AC", -12), svg.box(lowered(raised(box, 8), 5), color.cream, -12),
    }
  end),
  card = card("#FFFDF6", "#EBD9B4", color.tan),
  card_selected = card("#FFD873", "#E2A238", "#B97D26"),
  well = frame(24, 0, function(box) return hollow(box, "#DFC89C", color.sand) end),
  field = frame(24, 0, function(box)
    return { svg.box(box, color.tan), svg.box(box, "#EFE4CD", -3), svg.box(lowered(box, 5), color.white, -3) }
  end),
  selection = frame(26, 0, function(box)
    local x, y, width, height, radius = table.unpack(box)
    return svg.rect {
      x = x + 4, y = y + 4, width = width - 8, height = height - 8, rx = radius,
      fill = "none", stroke = "#F5A623", stroke_width = 8,
    }
  end),
  ribbon = ribbon(),

  rounded = frame(24, 0, function(box) return svg.box(box, color.white) end),
  tile = frame(17, 0, function(box) return svg.box(box, color.white, 0, 0.6) end),
  pill = capsule(svg.box(CAPSULE, color.white)),
  circle = svg.sprite { size = { 64, 64 }, svg.circle { cx = 32, cy = 32, r = 32, fill = color.white } },
  track = capsule(hollow(CAPSULE, "#C4A573", "#DEC79B")),
  fill = capsule { svg.box(CAPSULE, "#CFCFCF"), svg.box(raised(CAPSULE, 8), color.white) },
}
