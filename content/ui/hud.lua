-- The pictures of the HUD. The white ones are meant to be tinted.
local color = require("kit/ui/theme").color
local INK, WHITE, SHADE = color.text, color.white, "#2A1A0E"

local function sprite(size, parts) return svg.sprite { size = { size, size }, parts } end

local function circle(size, radius, paint)
  paint.cx, paint.cy, paint.r = size / 2, size / 2, radius
  return svg.circle(paint)
end

local function hoop(size, radius, width, stroke, opacity)
  return circle(size, radius, { fill = "none", stroke = stroke, stroke_width = width, opacity = opacity })
end

local function outlined(d, fill)
  return svg.path { d = d, fill = fill, stroke = INK, stroke_width = 4.5, stroke_linejoin = "round" }
end

local function stick_pad()
  local parts = { circle(260, 124, { fill = SHADE, opacity = 0.2 }), hoop(260, 124, 5, color.cream, 0.65) }
  for turn = 0, 270, 90 do
    parts[#parts + 1] = svg.g {
      transform = ("rotate(%d 130 130)"):format(turn), opacity = 0.75,
      svg.line("M116 41 L130 28 L144 41", 7, color.cream),
    }
  end
  return sprite(260, parts)
end

--- A see-through button that lets the world show.
local function glass(face, opacity)
  return { circle(128, 61, { fill = face, opacity = opacity }), hoop(128, 61, 4, color.cream, 0.9) }
end

--- A little person, 128 across.
local function person(head, limbs)
  return sprite(128, { svg.circle { cx = head[1], cy = head[2], r = 13, fill = WHITE }, svg.line(limbs, 13, WHITE) })
end

local AUTO = "M36 46 L54 64 L36 82 M66 46 L84 64 L66 82"

return assets {
  stick_pad = stick_pad(),
  stick_knob = sprite(128, {
    svg.gradient("face", 8, "#FFFCF2", 116, "#F0DBB0"),
    svg.moved(0, 5, circle(128, 57, { fill = SHADE, opacity = 0.25 })),
    circle(128, 55, { fill = "url(#face)", stroke = "#A9845A", stroke_width = 3 }),
    hoop(128, 34, 4, color.tan, 0.7),
  }),
  glass = sprite(128, glass(SHADE, 0.42)),
  ring = sprite(128, hoop(128, 59, 10, WHITE)),
  glow = sprite(128, glass(color.green, 0.95)),
  auto_off = sprite(128, { glass(SHADE, 0.42), svg.moved(6, 0, svg.line(AUTO, 11, WHITE)) }),
  auto_on = sprite(128, { glass(color.green, 0.95), svg.moved(6, 0, svg.line(AUTO, 11, WHITE)) }),

  run = person({ 82, 20 }, "M72 42 L57 72 L80 88 L73 113 M57 72 L44 94 L20 92 M104 56 L88 62 L72 42 L50 40 L37 55"),
  stand = person({ 64, 18 }, "M64 42 V76 L52 114 M64 76 L76 114 M42 72 L54 45 H74 L86 72"),
  crouch = person({ 82, 42 }, "M66 58 L40 86 L72 88 L56 114 H72 M66 58 L80 76 L102 74"),
  meal = sprite(128, {
    svg.line("M32 22 V46 Q32 60 46 60 Q60 60 60 46 V22 M46 22 V108 M90 60 V108", 9, WHITE),
    svg.ellipse { cx = 90, cy = 42, rx = 16, ry = 24, fill = WHITE },
  }),
  look = sprite(128, {
    svg.line("M22 76 Q64 100 106 76 M22 76 L26 92 M22 76 L39 73 M106 76 L102 92 M106 76 L89 73", 6, WHITE),
    svg.line("M36 48 Q64 18 92 48 Q64 78 36 48 Z", 6, WHITE), svg.circle { cx = 64, cy = 48, r = 9, fill = WHITE },
  }),

  ground = sprite(64, {
    outlined("M5 56 Q8 33 32 33 Q56 33 59 56 Z", "#B98552"),
    outlined("M32 32 Q12 32 12 12 Q32 12 32 32 Q32 6 54 6 Q54 32 32 32 Z", "#7CC35A"),
  }),
  water = sprite(64, {
    outlined("M32 5 Q52 30 52 40 A20 20 0 0 1 12 40 Q12 30 32 5 Z", "#5CC4E4"),
    svg.line("M22 40 Q22 48 29 50", 4, WHITE),
  }),
  air = sprite(64, outlined("M17 51 A12 12 0 0 1 16 27 A16 16 0 0 1 46 24 A13 13 0 0 1 47 51 Z", "#EEF8FD")),

  bag = sprite(128, {
    svg.line("M48 28 Q48 12 64 12 Q80 12 80 28", 7, INK),
    outlined("M14 70 H30 V106 H22 Q14 106 14 98 Z M114 70 H98 V106 H106 Q114 106 114 98 Z", "#8A5A38"),
    outlined("M26 54 Q26 26 54 26 H74 Q102 26 102 54 V104 Q102 116 90 116 H38 Q26 116 26 104 Z", "#C98F56"),
    outlined("M26 54 Q26 26 54 26 H74 Q102 26 102 54 Q102 72 84 72 H44 Q26 72 26 54 Z", "#4FA39E"),
    outlined("M56 62 H72 V82 H56 Z", color.gold), svg.line("M44 98 H84", 4, INK),
  }),
  map = sprite(128, {
    outlined("M10 28 L46 18 L82 28 L118 18 V100 L82 110 L46 100 L10 110 Z", "#A8D874"),
    outlined("M46 18 L82 28 V110 L46 100 Z", "#7DBB58"),
    svg.line("M22 90 Q40 66 58 80 T86 70", 7, color.cream),
    outlined("M88 70 Q70 50 70 38 A18 18 0 0 1 106 38 Q106 50 88 70 Z", color.red),
    svg.circle { cx = 88, cy = 38, r = 6, fill = WHITE },
  }),
  journal = sprite(128, {
    outlined("M32 20 H104 V114 H32 Q22 114 22 104 V30 Q22 20 32 20 Z", color.cream),
    outlined("M32 12 H104 V96 H32 Q22 96 22 105 V22 Q22 12 32 12 Z", "#C8553D"),
    svg.line("M38 14 V94", 3.5, INK), svg.line("M71 32 V58 M71 76 V77", 11, "#FFDC7E"),
  }),
  cup = sprite(128, {
    svg.line("M36 28 H16 Q16 60 42 62 M92 28 H112 Q112 60 86 62", 7, INK),
    outlined("M56 74 H72 V98 H56 Z", "#E2A238"), outlined("M38 98 H90 V116 H38 Z", color.wood),
    outlined("M32 14 H96 Q98 80 64 80 Q30 80 32 14 Z", "#FFD262"), svg.line("M46 28 Q46 50 52 60", 5, "#FFF3C4"),
  }),
  friends = sprite(128, {
    outlined("M64 112 Q12 78 12 46 A27 27 0 0 1 64 36 A27 27 0 0 1 116 46 Q116 78 64 112 Z", "#F0788A"),
    svg.line("M26 48 Q26 35 38 33", 6, "#FFD3D9"),
  }),
  hammer = sprite(128, svg.g { transform = "rotate(38 64 64)",
    outlined("M56 40 H72 V116 Q64 124 56 116 Z", "#C98F56"), outlined("M28 14 H92 L104 24 V46 H28 Z", "#B4B8C2"),
  }),
  phone = sprite(128, {
    outlined("M44 10 H84 Q96 10 96 22 V106 Q96 118 84 118 H44 Q32 118 32 106 V22 Q32 10 44 10 Z", "#4FA39E"),
    outlined("M42 24 H86 V92 H42 Z", "#DDF1FA"), svg.line("M58 105 H70", 5, INK),
    svg.line("M56 44 Q54 66 72 72", 9, color.green),
  }),
}
