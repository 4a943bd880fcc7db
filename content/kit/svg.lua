-- Sprites drawn by a script, where a family of them shares its shapes. Y runs down, as in any SVG.
--
--     svg.sprite { size = { 64, 64 }, svg.circle { cx = 32, cy = 32, r = 30, fill = "#F2B84B" } }
--
-- An underscore in an attribute stands for a hyphen. There are paths, basic shapes, strokes, groups
-- with transforms, opacity and gradients; no text, filters, masks or clip paths.
local svg = {}

local function join(parts)
  local texts = {}
  for index, part in ipairs(parts) do texts[index] = type(part) == "table" and join(part) or part end
  return table.concat(texts)
end

local function element(tag)
  return function(parts)
    local attributes = ""
    for name, value in pairs(parts) do
      if type(name) == "string" then
        attributes = ('%s %s="%s"'):format(attributes, name:gsub("_", "-"), value)
      end
    end
    return ("<%s%s>%s</%s>"):format(tag, attributes, join(parts), tag)
  end
end

for _, tag in ipairs { "g", "path", "rect", "circle", "ellipse" } do svg[tag] = element(tag) end

--- A path drawn with a round pen.
function svg.line(d, width, color)
  return svg.path {
    d = d, fill = "none", stroke = color, stroke_width = width,
    stroke_linecap = "round", stroke_linejoin = "round",
  }
end

--- Defines the paint "url(#id)", which runs from one colour at height `top` to another at `bottom`.
function svg.gradient(id, top, from, bottom, to)
  local stop = element "stop"
  return element "linearGradient" {
    id = id, gradientUnits = "userSpaceOnUse", x1 = 0, y1 = top, x2 = 0, y2 = bottom,
    stop { offset = 0, stop_color = from }, stop { offset = 1, stop_color = to },
  }
end

--- A rounded rectangle. `box` is { x, y, width, height, radius }, and grows by `spread` all round.
function svg.box(box, fill, spread, opacity)
  local x, y, width, height, radius = table.unpack(box)
  spread = spread or 0
  return svg.rect {
    x = x - spread, y = y - spread, width = width + 2 * spread, height = height + 2 * spread,
    rx = math.max(radius + spread, 0), fill = fill, opacity = opacity,
  }
end

--- Moves `parts` right and down.
function svg.moved(x, y, parts) return svg.g { transform = ("translate(%g %g)"):format(x, y), parts } end

--- `size` is in screen units, and `border` the corners that keep their size when it is stretched.
--- `zooms = true` is for one whose size is animated.
function svg.sprite(parts)
  local width, height = table.unpack(parts.size)
  local drawing = element "svg" { width = width, height = height, join(parts) }
  return Sprite { size = parts.size, border = parts.border, zooms = parts.zooms, svg = drawing }
end

return svg
