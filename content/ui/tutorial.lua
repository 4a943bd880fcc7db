-- The pictures of the lessons: the soft frame round what a lesson points at, the corners that round
-- off the hole in the veil, and the pointing hand with the ring that its touch spreads.
local INK = "#4A3728"

-- The veil's own shade ("#160E08BD" in screens/TutorialMenu.lua), which the corners repeat so that
-- the hole in it looks round.
local VEIL, VEIL_OPACITY = "#160E08", 0.74

local HOLE_RADIUS = 28

--- The glow round the hole. It is drawn `GLOW` beyond the hole on every side.
local GLOW = 22

local function frame()
  local side = 2 * (GLOW + HOLE_RADIUS) + 24
  local hole = { GLOW, GLOW, side - 2 * GLOW, side - 2 * GLOW, HOLE_RADIUS }
  local x, y, width, height = table.unpack(hole)
  local halo = {}
  for spread = 2, GLOW - 2, 2 do
    halo[#halo + 1] = svg.rect {
      x = x - spread, y = y - spread, width = width + 2 * spread, height = height + 2 * spread,
      rx = HOLE_RADIUS + spread, fill = "none", stroke = "#FFD36B", stroke_width = 2.2,
      stroke_opacity = ("%.3f"):format(0.5 * (1 - spread / GLOW) ^ 1.4),
    }
  end
  return svg.sprite {
    size = { side, side }, border = { GLOW + HOLE_RADIUS + 4, GLOW + HOLE_RADIUS + 4 },
    halo,
    -- A warm gold edge, which shows on a light menu as well as on the veil, lined with light.
    svg.rect { x = x, y = y, width = width, height = height, rx = HOLE_RADIUS,
      fill = "none", stroke = "#F2B84B", stroke_width = 5 },
    svg.rect { x = x - 2.5, y = y - 2.5, width = width + 5, height = height + 5, rx = HOLE_RADIUS + 2.5,
      fill = "none", stroke = "#FFF3CF", stroke_width = 1.5, stroke_opacity = 0.9 },
    svg.rect { x = x + 4, y = y + 4, width = width - 8, height = height - 8, rx = HOLE_RADIUS - 4,
      fill = "none", stroke = "#FFE7A3", stroke_width = 2.5, stroke_opacity = 0.45 },
  }
end

--- The veil's shade in the four corners of the hole, outside its rounded edge.
local function corners()
  local side, r = 2 * HOLE_RADIUS + 8, HOLE_RADIUS
  local k = r * 0.4477 -- How far the handles of a quarter circle reach.
  local function wedge(turn)
    return svg.path {
      d = ("M0 0 H%g C%g 0 0 %g 0 %g Z"):format(r, k, k, r),
      transform = ("rotate(%d %g %g)"):format(turn, side / 2, side / 2),
      fill = VEIL, fill_opacity = VEIL_OPACITY,
    }
  end
  return svg.sprite { size = { side, side }, border = { r + 2, r + 2 }, wedge(0), wedge(90), wedge(180), wedge(270) }
end

--- A hand pointing up with its first finger, its tip at (64, 10) of 160, tipped a little to the left.
local function hand()
  local SKIN, SKIN_SHADE, CUFF, CUFF_SHADE = "#FFE2C2", "#F2C49C", "#6FBF55", "#4E9A3E"
  local shapes = {
    finger = { x = 51, y = 10, width = 27, height = 92, rx = 13.5 },
    palm = { x = 44, y = 74, width = 76, height = 66, rx = 24 },
    knuckle1 = { x = 77, y = 66, width = 22, height = 36, rx = 11 },
    knuckle2 = { x = 97, y = 72, width = 21, height = 32, rx = 10.5 },
    thumb = "M50 96 C38 88 26 86 22 94 C18 102 30 112 46 122 Z",
    cuff = { x = 48, y = 136, width = 70, height = 22, rx = 7 },
  }
  local function draw(paint)
    local parts = {}
    for _, name in ipairs { "thumb", "finger", "knuckle1", "knuckle2", "palm", "cuff" } do
      local shape, options = shapes[name], {}
      for key, value in pairs(paint(name)) do options[key] = value end
      if type(shape) == "string" then
        options.d = shape
        parts[#parts + 1] = svg.path(options)
      else
        for key, value in pairs(shape) do options[key] = value end
        parts[#parts + 1] = svg.rect(options)
      end
    end
    return parts
  end
  local outline = draw(function() return { fill = INK, stroke = INK, stroke_width = 9, stroke_linejoin = "round" } end)
  local shadow = draw(function() return { fill = "#2A1A0E", stroke = "#2A1A0E", stroke_width = 9, stroke_linejoin = "round" } end)
  local body = draw(function(name)
    if name == "cuff" then return { fill = CUFF } end
    return { fill = SKIN }
  end)
  return svg.sprite {
    size = { 160, 160 },
    svg.g { transform = "rotate(-14 64 10)",
      svg.g { opacity = 0.28, svg.moved(5, 7, shadow) },
      outline, body,
      -- The shading on the right of each part, and the creases between them.
      svg.path { d = "M70 18 C74 30 74 80 72 100 L78 100 L78 24 Z", fill = SKIN_SHADE },
      svg.path { d = "M108 80 C118 96 118 124 104 138 L118 138 L120 96 Z", fill = SKIN_SHADE },
      svg.rect { x = 48, y = 148, width = 70, height = 10, rx = 5, fill = CUFF_SHADE },
      svg.line("M77 74 V100", 3.5, INK), svg.line("M98 78 V102", 3.5, INK),
      svg.line("M50 98 C56 104 60 112 62 120", 3.5, INK),
      svg.line("M56 26 C56 20 60 16 64 15", 3, "#FFFFFF"),
      svg.rect { x = 56, y = 34, width = 14, height = 4, rx = 2, fill = SKIN_SHADE },
    },
  }
end

--- The ring that spreads from the fingertip.
local function ripple()
  return svg.sprite { size = { 128, 128 }, zooms = true,
    svg.circle { cx = 64, cy = 64, r = 54, fill = "#FFF3CF", opacity = 0.18 },
    svg.circle { cx = 64, cy = 64, r = 54, fill = "none", stroke = "#FFF3CF", stroke_width = 7 },
    svg.circle { cx = 64, cy = 64, r = 46, fill = "none", stroke = "#FFE7A3", stroke_width = 3, opacity = 0.5 },
  }
end

return assets {
  frame = frame(),
  corners = corners(),
  hand = hand(),
  ripple = ripple(),
}
