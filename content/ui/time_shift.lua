-- The dial of the time machine.
local GLOW, GOLD = "#8FF0E4", "#F2B84B"

local function turned(degrees, parts)
  return svg.g { transform = ("rotate(%g 256 256)"):format(degrees), parts }
end

local function dial()
  local parts = { svg.circle { cx = 256, cy = 256, r = 250, fill = "#10302F", stroke = GOLD, stroke_width = 6 } }
  for minute = 0, 59 do
    local mark = minute % 5 == 0 and svg.line("M256 20 V44", 6, GOLD) or svg.line("M256 20 V31", 2.5, "#3F8F8B")
    parts[#parts + 1] = turned(minute * 6, mark)
  end
  return svg.sprite { size = { 512, 512 }, parts }
end

--- Sparks that trail round a circle, heads first when it turns anticlockwise.
local function comets(count, color)
  local parts = {}
  for comet = 1, count do
    for spark = 0, 13 do
      parts[#parts + 1] = turned(comet * 360 / count + spark * 4.2,
        svg.circle { cx = 256, cy = 10, r = 8 - spark * 0.45, fill = color, opacity = 1 - spark / 15 })
    end
  end
  return svg.sprite { size = { 512, 512 }, parts }
end

return assets { dial = dial(), inner_comets = comets(2, GOLD), outer_comets = comets(4, GLOW) }
