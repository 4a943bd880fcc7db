-- Small white signs, to be tinted: `ui.icon_button "Settings" { glyph = "gear" }`.
local WHITE = "#FFFFFF"

local function line(d, width) return svg.line(d, width or 9, WHITE) end
local function dot(x, y, radius) return svg.circle { cx = x, cy = y, r = radius, fill = WHITE } end

--- A filled shape with softened corners. Inner outlines make holes.
local function solid(d)
  return svg.path {
    d = d, fill = WHITE, fill_rule = "evenodd", stroke = WHITE, stroke_width = 4, stroke_linejoin = "round",
  }
end

local function loop(x, y, radius)
  return ("M%g %g a%g %g 0 0 0 %g 0 a%g %g 0 0 0 %g 0 Z"):format(
    x - radius, y, radius, radius, 2 * radius, radius, radius, -2 * radius)
end

local function turned(degrees, parts)
  return svg.g { transform = ("rotate(%g 32 32)"):format(degrees), parts }
end

local function gear()
  local parts = { line(loop(32, 32, 15), 12) }
  for tooth = 0, 7 do parts[#parts + 1] = turned(tooth * 45, solid "M29 6 H35 L36 14 H28 Z") end
  return parts
end

local chevron = line("M39 12 L20 32 L39 52", 11)

local glyphs = {
  close = line("M15 15 L49 49 M49 15 L15 49", 12),
  tick = line("M11 34 L26 49 L53 17", 12),
  plus = line("M32 11 V53 M11 32 H53", 12),
  minus = line("M11 32 H53", 12),
  left = chevron,
  up = turned(90, chevron),
  right = turned(180, chevron),
  down = turned(270, chevron),
  sparkles = { solid "M26 14 Q29 35 48 37 Q29 39 26 60 Q23 39 4 37 Q23 35 26 14 Z", solid "M49 5 Q50 14 59 15 Q50 16 49 25 Q48 16 39 15 Q48 14 49 5 Z" },
  back = line "M26 10 L11 24 L26 38 M12 24 H38 A15 15 0 0 1 38 54 H28",
  rotate = { line "M51 38 A20 20 0 1 1 44 17", solid "M56 8 V28 H36 Z" },
  play = solid "M19 10 L54 32 L19 54 Z",
  gear = gear(),
  lock = { line("M21 28 V19 A11 11 0 0 1 43 19 V28", 7), solid("M13 29 H51 V57 H13 Z" .. loop(32, 43, 7)) },
  clock = { line(loop(32, 32, 25), 7), line("M32 18 V33 L42 39", 7) },
  info = { dot(32, 11, 7), line("M25 28 H33 V54 M23 54 H43") },
  question = { line "M19 21 A13 13 0 1 1 38 32 Q32 35 32 41", dot(32, 56, 6) },
  alert = { line("M32 10 V36", 12), dot(32, 54, 7) },
  search = { line(loop(27, 27, 17), 8), line("M41 41 L55 55", 10) },
  pencil = { solid "M9 55 L12 41 L36 17 L47 28 L23 52 Z", solid "M42 11 L46 7 L57 18 L53 22 Z" },
  bin = { line("M11 15 H53 M26 8 H38", 7), solid "M16 25 H48 L45 57 H19 Z" },
  star = solid "M32 6 L40 23 L58 25 L45 38 L48 56 L32 47 L16 56 L19 38 L6 25 L24 23 Z",
  heart = solid "M32 55 C-8 28 14 -2 32 19 C50 -2 72 28 32 55 Z",
  leaf = { solid "M17 46 C8 22 28 9 55 9 C56 36 42 55 17 46 Z", line("M8 57 L22 42", 6) },
  home = solid "M32 7 L58 31 H50 V56 H40 V38 H24 V56 H14 V31 H6 Z",
  person = { dot(32, 19, 13), solid "M11 57 C11 31 53 31 53 57 Z" },
  mail = { line("M8 15 H56 V50 H8 Z", 6), line("M9 17 L32 36 L55 17", 6) },
  pin = solid("M32 58 C-8 18 22 6 32 6 C42 6 72 18 32 58 Z" .. loop(32, 24, 9)),
  globe = { line(loop(32, 32, 25), 6), line("M8 32 H56 M32 7 C16 20 16 44 32 57 C48 44 48 20 32 7", 5) },
  sound = { solid "M7 25 H17 L31 12 V52 L17 39 H7 Z", line("M41 24 Q47 32 41 40 M49 15 Q63 32 49 49", 6) },
  music = { line("M24 48 V14 L52 9 V43", 7), dot(17, 49, 10), dot(45, 44, 10) },
}

for name, parts in pairs(glyphs) do glyphs[name] = svg.sprite { size = { 64, 64 }, parts } end
return assets(glyphs)
