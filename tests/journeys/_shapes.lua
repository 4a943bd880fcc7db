-- Window shapes: looking at a screen in each, and checking that its controls fit.
local shapes = {}

--- A phone held upright, a small one, an old square monitor, a laptop and a wide monitor, as
--- `start { size = ... }` takes them.
shapes.SIZES = { "720x1280", "500x700", "1024x768", "1280x720", "2560x1080" }

local EDGE = 1 -- Units of slack, for rounding.

local function inside(rect, width, height)
  return rect[1] >= -EDGE and rect[2] >= -EDGE and rect[3] <= width + EDGE and rect[4] <= height + EDGE
end

local function overlap(a, b)
  return math.min(a[3], b[3]) - math.max(a[1], b[1]) > EDGE and math.min(a[4], b[4]) - math.max(a[2], b[2]) > EDGE
end

--- What a tap can reach of it: a control in a scrolling list is cut off at the list's edges.
local function seen(control)
  local r, list = control.rect, control.list
  if not list then return r end
  return { math.max(r[1], list[1]), math.max(r[2], list[2]), math.min(r[3], list[3]), math.min(r[4], list[4]) }
end

local function is_within(path, parent) return path:sub(1, #parent + 1) == parent .. "/" end

local function describe(rect) return ("(%.0f, %.0f)-(%.0f, %.0f)"):format(rect[1], rect[2], rect[3], rect[4]) end

--- What is wrong with the controls on the screen now: those off it, and those that a tap reaches
--- but that lie over one another. Empty when nothing is.
function shapes.faults()
  local screen, faults = screen(), {}
  local reachable = {}
  for _, control in ipairs(controls()) do
    local area = control.list or control.rect
    if not inside(area, screen.width, screen.height) then
      faults[#faults + 1] = ("%s is off the %.0fx%.0f screen at %s"):format(control.path, screen.width, screen.height, describe(area))
    end
    if control.reachable then reachable[#reachable + 1] = control end
  end
  for i, a in ipairs(reachable) do
    for j = i + 1, #reachable do
      local b = reachable[j]
      if overlap(seen(a), seen(b)) and not is_within(a.path, b.path) and not is_within(b.path, a.path) then
        faults[#faults + 1] = ("%s at %s overlaps %s at %s"):format(a.path, describe(a.rect), b.path, describe(b.rect))
      end
    end
  end
  return faults
end

--- Fails if a control is off the screen or over another.
function shapes.expect_fit(name)
  local faults = shapes.faults()
  expect(#faults == 0, name .. ": " .. table.concat(faults, "; "))
end

--- Checks the screen's controls and takes its picture as "NAME".
function shapes.look(name)
  shapes.expect_fit(name)
  screenshot(name)
end

return shapes
