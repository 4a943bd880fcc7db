-- The loading screen's map. A road runs up its middle: from the Bunker, 440 below the centre, through
-- Willow Hollow to Millbrook, 440 above it. Places here are measured from the centre, with y down.
local pieces = require "_map_pieces"

local WIDTH, HEIGHT = 2560, 2000
local ROAD = "M0 480 C190 470 250 330 130 230 S-20 130 -20 40 M-12 100 C170 90 170 -110 60 -190 S-40 -330 0 -420 M0 -420 C200 -420 300 -560 420 -700"
local WASTE = "M-1300 640 C-1000 520 -820 560 -640 420 S-380 250 -120 280 S260 240 480 350 S900 600 1300 560 V1020 H-1300 Z"

--- Where the road from Millbrook ends, at the Works.
local WORKS = { 430, -690 }

local function river_x(y) return -520 + 110 * math.sin(y / 190) - math.max(y, 0) ^ 2 / 420 end
local function is_waste(x, y) return y > 270 + math.min(x * x / 2600, 330) end

local function is_by_river(x, y)
  for along = y - 110, y + 70, 10 do
    if math.abs(x - river_x(along)) < 80 then return true end
  end
end

local function river()
  local d = "M" .. river_x(-1040) .. " -1040"
  for y = -1020, 680, 20 do d = ("%s L%.1f %d"):format(d, river_x(y), y) end
  return { svg.line(d, 104, "#E9DBA8"), svg.line(d, 80, "#3D9FC2"), svg.line(d, 68, "#4FB8D6"), svg.line(d, 26, "#6FCBE3") }
end

local function oval(x, y, rx, ry, fill, opacity)
  return svg.ellipse { cx = x, cy = y, rx = rx, ry = ry, fill = fill, opacity = opacity }
end

local function pond(x, y, shore, deep, water, ripple)
  return svg.moved(x, y, {
    oval(0, 0, 124, 70, shore), oval(0, 0, 112, 60, deep), oval(0, 4, 106, 53, water),
    svg.line("M-60 -8 H-24 M10 18 H56 M28 -22 H50", 4, ripple),
  })
end

local function ground()
  local meadows = {}
  for index = 1, 46 do
    local radius = math.random(110, 260)
    local x, y = math.random(-1280, 1280), math.random(-1000, 500)
    meadows[index] = oval(x, y, radius, radius * 0.55, index % 2 == 0 and "#A8D874" or "#7DBB58", 0.5)
  end
  return {
    svg.rect { x = -WIDTH / 2, y = -HEIGHT / 2, width = WIDTH, height = HEIGHT, fill = "#92CB66" }, meadows,
    svg.path { d = WASTE, fill = "#B5A474", stroke = "#A9BB6C", stroke_width = 56 },
    oval(-420, 700, 260, 110, "#A39366"), oval(520, 760, 320, 130, "#A39366"), oval(0, 470, 210, 80, "#C2B285"),
    river(),
    svg.line(ROAD, 46, "#C9A877"), svg.line(ROAD, 36, "#F0DFBB"),
    oval(0, -420, 154, 76, "#C9A877"), oval(0, -420, 148, 70, "#E6DCC8"),
    pond(-270, 70, "#E9DBA8", "#3D9FC2", "#4FB8D6", "#B5E8F5"), pond(-340, 520, "#8A7F55", "#4E5930", "#5F6B3A", "#87934F"),
    svg.moved(290, 30, pieces.field("#A9744A", "#7CC35A")), svg.moved(470, 70, pieces.field("#A9744A", "#F08A3C")),
    svg.moved(470, -330, pieces.field("#E2B653", "#F8DC86")),
  }
end

-- { x, y, drawing, scale }
local standing = {
  { 0, 470, pieces.bunker, 1.25 }, { 170, 520, pieces.barrel, 1.2 }, { 200, 534, pieces.barrel, 1.1 }, { -180, 490, pieces.barrel, 1.2 },
  { -20, 36, pieces.house "#C8553D", 1.5 }, { -200, 0, pieces.willow, 1.4 }, { -360, 20, pieces.willow, 1.1 },
  { -150, 190, pieces.cherry, 1.1 }, { 230, -70, pieces.cherry, 1.2 },
  { -130, -470, pieces.house "#C8553D", 1.1 }, { 0, -496, pieces.house "#3F8F8B", 1.25 }, { 130, -500, pieces.house "#E2A238", 1 },
  { -200, -360, pieces.house "#E2A238", 1 }, { 190, -340, pieces.house "#C8553D", 1.1 }, { -30, -400, pieces.stall, 1.1 },
  { -320, -500, pieces.windmill(), 1.3 }, { -110, -590, pieces.mine, 1.1 },
  { WORKS[1], WORKS[2], pieces.works, 1.2 },
}
for index, x in ipairs { -1180, -980, -780, 860, 1040, 1220, -200, 40, 260 } do
  standing[#standing + 1] = { x, -760 - index % 2 * 70, pieces.mountain, 1.1 + index % 3 * 0.15 }
end
for _, at in ipairs { { 900, -160 }, { 1110, -90 }, { -1060, -250 } } do
  standing[#standing + 1] = { at[1], at[2], pieces.mountain, 1.2 }
end

--- Whether nothing stands within `room` of a point, and it is clear of the river, road and fields.
local function is_free(x, y, room)
  local in_valley = x > -480 and x < 330 and y > -580 and y < 620
  local in_fields = x > 300 and x < 600 and (math.abs(y - 80) < 130 or math.abs(y + 300) < 120)
  local on_road = y < -420 and y > -720 and x > 0 and math.abs(x - (-y - 340) * 1.08) < 130
  local at_works = (x - WORKS[1]) ^ 2 + (y - WORKS[2] + 60) ^ 2 < 190 ^ 2
  if in_valley or in_fields or on_road or at_works or is_by_river(x, y) then return false end
  for _, other in ipairs(standing) do
    local reach = other[3] == pieces.mountain and 170 or room
    if (other[1] - x) ^ 2 + (other[2] - y) ^ 2 < reach * reach then return false end
  end
  return true
end

local function strew(x, y, room, living, dead)
  local drawing = is_waste(x, y) and dead or not is_waste(x, y + 60) and living
  if drawing and is_free(x, y, room) then standing[#standing + 1] = { x, y, drawing, 0.95 + math.random() * 0.4 } end
end

for wood = 1, 60 do
  local x, y = math.random(-1280, 1280), math.random(-950, 1000)
  local tree = ({ pieces.pine, pieces.oak, pieces.pine, pieces.birch, pieces.oak })[wood % 5 + 1]
  for index = 1, 18 do
    strew(x + math.random(-150, 150), y + math.random(-100, 100), 46, tree, index % 3 == 0 and pieces.dead_tree)
  end
end
for _ = 1, 70 do strew(math.random(-1280, 1280), math.random(-950, 1000), 70, pieces.rock, pieces.rock) end

local function put(x, y, drawing, scale)
  return svg.g { transform = ("translate(%g %g) scale(%.2f)"):format(x, y, scale), drawing }
end

local undergrowth = {}
local SMALL = { pieces.tuft, pieces.tuft, pieces.flowers "#FFFFFF", pieces.tuft, pieces.flowers "#FFE68F" }
for index = 1, 420 do
  local x, y = math.random(-1280, 1280), math.random(-1000, 500)
  if not is_waste(x, y + 60) and is_free(x, y, 30) then undergrowth[#undergrowth + 1] = put(x, y, SMALL[index % 5 + 1], 1) end
end

table.sort(standing, function(a, b) return a[2] < b[2] or a[2] == b[2] and a[1] < b[1] end)
for index, each in ipairs(standing) do standing[index] = put(table.unpack(each)) end

return svg.sprite {
  size = { WIDTH, HEIGHT }, zooms = true,
  svg.moved(WIDTH / 2, HEIGHT / 2, { ground(), undergrowth, standing }),
}
