-- The virus board: its cells in their four states, the node's glow, the virus, and the soft edge of
-- the tutorial's highlight.
local OUTLINE = "#0B1E20"

local function radial(id, stops)
  local parts = {}
  for _, stop in ipairs(stops) do
    parts[#parts + 1] = ('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>'):format(stop[1], stop[2], stop[3] or 1)
  end
  return ('<radialGradient id="%s" cx="50%%" cy="50%%" r="50%%">%s</radialGradient>'):format(id, table.concat(parts))
end

local function linear(id, x2, y2, from, to)
  return ('<linearGradient id="%s" x1="0" y1="0" x2="%g" y2="%g"><stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>')
    :format(id, x2, y2, from, to)
end

-- The tutorial's shade: the widgets around the soft hole are painted in the same.
local SHADE, SHADE_OPACITY = "#0B1E20", 0.8

--- A fade from the shade at (x1, y1) to clear at (x2, y2).
local function fade(id, x1, y1, x2, y2)
  return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%g" y1="%g" x2="%g" y2="%g"><stop offset="0" stop-color="%s" stop-opacity="%g"/><stop offset="1" stop-color="%s" stop-opacity="0"/></linearGradient>')
    :format(id, x1, y1, x2, y2, SHADE, SHADE_OPACITY, SHADE)
end

local function cell(parts) return svg.sprite { size = { 128, 128 }, parts } end

--- The virus: a round body with feelers, as it sits in a taken cell.
local function virus(cx, cy, r, fill)
  local feelers = {}
  for index = 0, 7 do
    local angle = index * math.pi / 4
    local x1, y1 = cx + math.cos(angle) * r, cy + math.sin(angle) * r
    local x2, y2 = cx + math.cos(angle) * (r + 12), cy + math.sin(angle) * (r + 12)
    feelers[#feelers + 1] = svg.line(("M%g %gL%g %g"):format(x1, y1, x2, y2), 5, OUTLINE)
    feelers[#feelers + 1] = svg.circle { cx = x2, cy = y2, r = 5, fill = fill, stroke = OUTLINE, stroke_width = 3 }
  end
  return {
    feelers,
    svg.circle { cx = cx, cy = cy, r = r, fill = fill, stroke = OUTLINE, stroke_width = 4 },
    svg.circle { cx = cx - 6, cy = cy - 4, r = 4, fill = OUTLINE },
    svg.circle { cx = cx + 7, cy = cy - 4, r = 4, fill = OUTLINE },
    svg.line(("M%g %gQ%g %g %g %g"):format(cx - 8, cy + 6, cx, cy + 12, cx + 8, cy + 6), 3.5, OUTLINE),
  }
end

return assets {
  cell_close = cell {
    "<defs>" .. linear("face", 0.4, 1, "#2A4E52", "#173236") .. "</defs>",
    svg.circle { cx = 64, cy = 64, r = 52, fill = "url(#face)", stroke = "#3C6A6E", stroke_width = 5 },
    svg.circle { cx = 64, cy = 64, r = 30, fill = "none", stroke = "#2E5A5E", stroke_width = 4, stroke_dasharray = "8 8" },
  },
  cell_open = cell {
    "<defs>" .. radial("face", { { 0, "#24565A" }, { 1, "#10292C" } }) .. radial("halo", { { 0.7, "#4FD8E6", 0 }, { 0.86, "#4FD8E6", 0.55 }, { 1, "#4FD8E6", 0 } }) .. "</defs>",
    svg.circle { cx = 64, cy = 64, r = 62, fill = "url(#halo)" },
    svg.circle { cx = 64, cy = 64, r = 50, fill = "url(#face)", stroke = "#6FE6F0", stroke_width = 6 },
  },
  cell_taken = cell {
    "<defs>" .. radial("face", { { 0, "#7CE05A" }, { 1, "#3E8637" } }) .. "</defs>",
    svg.circle { cx = 64, cy = 64, r = 52, fill = "url(#face)", stroke = "#B8F28A", stroke_width = 5 },
    virus(64, 64, 20, "#D8F7A8"),
  },
  cell_blocked = cell {
    "<defs>" .. linear("face", 0.4, 1, "#4A2A2C", "#2A1718") .. "</defs>",
    svg.circle { cx = 64, cy = 64, r = 52, fill = "url(#face)", stroke = "#D9534F", stroke_width = 5 },
    svg.path { d = "M50 60V50A14 14 0 0 1 78 50V60", fill = "none", stroke = "#F08070", stroke_width = 7 },
    svg.rect { x = 42, y = 58, width = 44, height = 32, rx = 6, fill = "#F08070" },
    svg.circle { cx = 64, cy = 72, r = 5, fill = "#4A2A2C" },
  },
  cell_empty = cell { svg.circle { cx = 64, cy = 64, r = 10, fill = "#6FE6F0", opacity = 0.6 } },
  node_glow = svg.sprite { size = { 160, 160 },
    "<defs>" .. radial("glow", { { 0.55, "#FFD447", 0 }, { 0.75, "#FFD447", 0.7 }, { 1, "#FFD447", 0 } }) .. "</defs>",
    svg.circle { cx = 80, cy = 80, r = 80, fill = "url(#glow)" },
  },
  virus = svg.sprite { size = { 128, 128 },
    "<defs>" .. radial("face", { { 0, "#A5E07A" }, { 1, "#4E9F4A" } }) .. "</defs>",
    virus(64, 64, 34, "url(#face)"),
  },
  -- Laid over the highlighted element: clear inside, darkening towards its edge, which the plain
  -- shade outside continues.
  soft_hole = svg.sprite { size = { 96, 96 }, border = { 32, 32 },
    "<defs>" .. fade("l", 0, 0, 32, 0) .. fade("r", 96, 0, 64, 0) .. fade("t", 0, 0, 0, 32) .. fade("b", 0, 96, 0, 64)
      .. ('<radialGradient id="c" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="32"><stop offset="0" stop-color="%s" stop-opacity="0"/><stop offset="1" stop-color="%s" stop-opacity="%g"/></radialGradient>')
        :format(SHADE, SHADE, SHADE_OPACITY)
      .. "</defs>",
    svg.rect { x = 0, y = 32, width = 32, height = 32, fill = "url(#l)" },
    svg.rect { x = 64, y = 32, width = 32, height = 32, fill = "url(#r)" },
    svg.rect { x = 32, y = 0, width = 32, height = 32, fill = "url(#t)" },
    svg.rect { x = 32, y = 64, width = 32, height = 32, fill = "url(#b)" },
    svg.rect { x = 0, y = 0, width = 32, height = 32, fill = "url(#c)" },
    svg.rect { x = 0, y = 0, width = 32, height = 32, fill = "url(#c)", transform = "translate(96 0) scale(-1 1)" },
    svg.rect { x = 0, y = 0, width = 32, height = 32, fill = "url(#c)", transform = "translate(0 96) scale(1 -1)" },
    svg.rect { x = 0, y = 0, width = 32, height = 32, fill = "url(#c)", transform = "translate(96 96) scale(-1 -1)" },
  },
}
