-- The little drawings that stand on the world map. Each has its foot at the origin.
local pieces = {}

local INK = "#4A3728"

local function shape(d, fill, rim)
  return svg.path { d = d, fill = fill, stroke = rim or INK, stroke_width = 3, stroke_linejoin = "round" }
end
local function patch(d, fill, opacity) return svg.path { d = d, fill = fill, opacity = opacity } end
local function dot(x, y, radius, fill) return svg.circle { cx = x, cy = y, r = radius, fill = fill } end
local function shadow(width) return svg.ellipse { cx = 4, cy = 1, rx = width, ry = width / 3.4, fill = "#24401F", opacity = 0.2 } end

local function leafy(light, mid, dark)
  return {
    shadow(28), svg.line("M0 0 V-24", 8, "#7C5234"),
    shape("M-18 -20 A17 17 0 0 1 -23 -50 A23 23 0 0 1 21 -52 A18 18 0 0 1 18 -20 Z", mid, dark),
    patch("M-22 -46 A22 22 0 0 1 14 -60 A24 24 0 0 1 -22 -46 Z", light), dot(10, -34, 4, light),
  }
end

pieces.oak = leafy("#8AD15E", "#5DAE4B", "#35723A")
pieces.birch = leafy("#D2EC86", "#A3D05C", "#5E8F3A")
pieces.cherry = leafy("#FFE1EA", "#F6B1C6", "#B86A85")

pieces.pine = {
  shadow(24), svg.line("M0 0 V-14", 7, "#7C5234"),
  shape("M0 -84 L17 -54 H10 L24 -32 H15 L29 -12 H-29 L-15 -32 H-24 L-10 -54 H-17 Z", "#3F8F55", "#27603F"),
  patch("M0 -79 L-13 -56 H-6 L-20 -34 H-11 L-25 -14 H-4 Z", "#58AA62"),
}

pieces.willow = {
  shadow(40), svg.line("M0 0 Q-6 -20 2 -44", 11, "#7C5234"),
  shape("M-44 -14 Q-52 -92 0 -92 Q52 -92 44 -14 L34 -28 L26 -12 L16 -40 L0 -32 L-16 -42 L-25 -12 L-34 -28 Z", "#6DB84E", "#35723A"),
  svg.line("M-20 -74 Q-32 -60 -32 -42 M0 -78 V-50 M20 -74 Q32 -60 32 -42", 3, "#BCE57F"),
}

pieces.dead_tree = {
  shadow(18), svg.line("M0 0 Q3 -26 -2 -58 M1 -24 L19 -40 L21 -54 M0 -34 L-17 -46 L-24 -44", 6, "#5E5142"),
}

pieces.rock = { shadow(22), shape("M-22 0 L-16 -19 L2 -26 L18 -16 L23 0 Z", "#9A9CA5", "#62646E"), patch("M-14 -17 L2 -23 L0 -10 L-18 -4 Z", "#BFC1C8") }
pieces.barrel = { shadow(16), shape("M-12 0 V-30 H12 V0 Z", "#B0643C"), svg.line("M-11 -10 H11 M-11 -20 H11", 2.5, INK) }
pieces.tuft = svg.line("M-7 0 L-10 -10 M0 0 V-14 M7 0 L10 -10", 3, "#6BAE4C")

function pieces.flowers(petal)
  return { dot(-10, -2, 5, petal), dot(6, -10, 5, petal), dot(12, 4, 4, petal), dot(-10, -2, 2, "#E2A238"), dot(6, -10, 2, "#E2A238") }
end

pieces.mountain = {
  shape("M-130 0 L-44 -128 L-20 -104 L14 -168 L136 0 Q0 26 -130 0 Z", "#A9AEB8", "#6E7482"),
  patch("M14 -164 L132 -1 Q80 9 30 11 L44 -52 L12 -92 Z", "#8B919F"),
  patch("M14 -165 L48 -118 L28 -126 L14 -108 L2 -126 L-12 -117 Z", "#FFFFFF"),
}

function pieces.house(roof)
  return {
    shadow(58), shape("M20 -70 V-98 H34 V-60 Z", "#9A9CA5"),
    shape("M-42 0 V-48 H42 V0 Z", "#FFF6E3"), shape("M-54 -44 L-32 -86 H32 L54 -44 Z", roof),
    svg.g { opacity = 0.25, svg.line("M-36 -72 H36 M-43 -58 H43", 3, "#FFFFFF") },
    shape("M-9 0 V-22 A9 9 0 0 1 9 -22 V0 Z", "#A9744A"),
    shape("M-33 -18 V-33 H-18 V-18 Z M18 -18 V-33 H33 V-18 Z", "#8FD0F5"),
  }
end

function pieces.windmill()
  local sails = {}
  for quarter = 0, 3 do
    sails[quarter + 1] = svg.g { transform = ("rotate(%g)"):format(35 + quarter * 90), shape("M0 0 V-72 H18 V-18 H0", "#FFFDF6") }
  end
  return {
    shadow(44), shape("M-34 0 L-22 -92 H22 L34 0 Z", "#F0DFBB"), shape("M-28 -90 L0 -122 L28 -90 Z", "#C8553D"),
    shape("M-9 0 V-20 A9 9 0 0 1 9 -20 V0 Z", "#A9744A"), svg.moved(0, -86, { sails, dot(0, 0, 6, INK) }),
  }
end

pieces.stall = {
  shadow(38), svg.line("M-28 0 V-44 M28 0 V-44", 4, INK), shape("M-32 0 V-18 H32 V0 Z", "#A9744A"),
  shape("M-38 -38 L-28 -60 H28 L38 -38 Z", "#FFFDF6"), patch("M-22 -40 L-16 -58 H-6 L-8 -40 Z M8 -40 L6 -58 H16 L22 -40 Z", "#D9534F"),
  dot(-14, -23, 6, "#F08A3C"), dot(0, -23, 6, "#7CC35A"), dot(14, -23, 6, "#D9534F"),
}

pieces.mine = {
  shadow(62), shape("M-60 0 L-44 -52 L-10 -78 L34 -66 L60 0 Z", "#A9AEB8", "#6E7482"),
  shape("M-20 0 V-38 H20 V0 Z", "#2E2630"), svg.line("M-21 -2 V-38 M21 -2 V-38 M-28 -40 H28", 8, "#A9744A"),
  dot(-40, -22, 5, "#F28C33"), dot(40, -14, 5, "#F28C33"),
}

pieces.bunker = {
  shadow(110), svg.line("M52 -76 V-140 M40 -126 H64 M44 -112 H60", 4, INK), dot(52, -144, 7, "#D9534F"),
  shape("M-104 0 Q-92 -98 0 -98 Q92 -98 104 0 Z", "#8A7F55"),
  shape("M-58 0 V-50 L-40 -72 H40 L58 -50 V0 Z", "#9A9CA5"), shape("M-32 0 V-28 A32 30 0 0 1 32 -28 V0 Z", "#3F8F8B"),
  svg.circle { cx = 0, cy = -27, r = 12, fill = "none", stroke = "#F2B84B", stroke_width = 4 },
  svg.line("M-12 -27 H12 M0 -39 V-15", 3, "#F2B84B"),
}

--- A field of four rows, around the origin.
function pieces.field(soil, crop)
  local parts = { svg.box({ -80, -50, 160, 100, 14 }, "#7C5234", 3), svg.box({ -80, -50, 160, 100, 14 }, soil) }
  for row = -33, 33, 22 do
    for x = -60, 60, 20 do parts[#parts + 1] = dot(x, row, 7, crop) end
  end
  return parts
end

--- The Works: a brick hall under saw-tooth roofs, with its gate and two chimneys.
pieces.works = {
  shadow(96),
  shape("M24 -60 V-150 H42 V-60 Z", "#A65A43"), shape("M-52 -60 V-128 H-36 V-60 Z", "#A65A43"),
  svg.line("M22 -138 H44 M-54 -118 H-34", 5, "#C3C2C0"),
  shape("M-86 -54 L-78 -80 H-56 L-62 -68 H-40 L-34 -80 H-24 V-54 Z M86 -54 L78 -80 H56 L62 -68 H40 L34 -80 H24 V-54 Z", "#6F6E73"),
  shape("M-86 0 V-56 H86 V0 Z", "#B0603F"),
  shape("M-28 0 V-62 L0 -100 L28 -62 V0 Z", "#B86848"),
  shape("M-14 0 V-28 A14 14 0 0 1 14 -28 V0 Z", "#3A2E28"),
  shape("M-26 0 V-32 H-15 V0 Z M15 0 V-32 H26 V0 Z", "#3F8F8B"),
  shape("M-76 -20 V-40 H-64 V-20 Z M-54 -20 V-40 H-42 V-20 Z M42 -20 V-40 H54 V-20 Z M64 -20 V-40 H76 V-20 Z", "#8FD0F5"),
  dot(0, -70, 8, "#F2B84B"),
}

return pieces
