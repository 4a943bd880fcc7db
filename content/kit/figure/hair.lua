-- Hair styles: a cap that follows the scalp, and locks laid over it. Places are { yaw, down }, in
-- degrees from the nose and from the crown.

local skull = require "skull"
local tint = require("tones").tint

local CAP_COLUMNS, CAP_ROWS, CAP_LIFT = 20, 6, 0.026
local RIBBON = palette.brass

--- Reaches `front`, `side` and `back` degrees down. `flare` stands its lower edge off the head.
local function cap(front, side, back, flare)
  local points, faces = {}, {}
  for column = 0, CAP_COLUMNS - 1 do
    local yaw = 360 * column / CAP_COLUMNS
    local from_nose = math.min(yaw, 360 - yaw)
    local edge = front + (side - front) * curve.ease(36, 72, from_nose) + (back - side) * curve.ease(90, 135, from_nose)
    for row = 0, CAP_ROWS do
      local down = edge * math.min(1, row / (CAP_ROWS - 1))
      local lift = row < CAP_ROWS and CAP_LIFT + (flare or 0) * curve.ease(70, 135, down) or -0.02
      table.insert(points, skull.point(yaw, math.max(down, 0.5), lift))
      local here, beside = #points, (column + 1) % CAP_COLUMNS * (CAP_ROWS + 1) + row + 1
      if row > 0 then table.insert(faces, { here - 1, here, beside, beside - 1 }) end
    end
  end
  return shape.faces { points = points, faces = faces }
end

--- A plump lock that ends in a point, `tip` above the scalp.
local function lock(from, to, radius, tip)
  local tube = { sides = 5 }
  for i, girth in ipairs { 0.6, 1, 0.8, 0.04 } do
    local share = (i - 1) / 3
    local place = curve.between(from, to, share)
    tube[i] = skull.point(place[1], place[2], 0.012 + (tip or 0.004) * share ^ 2)
    tube[i][4] = radius * girth
  end
  return shape.tube(tube)
end

--- Locks that sweep from a parting over the forehead.
local function side_fringe()
  return {
    lock({ 25, 18 }, { -58, 80 }, 0.05), lock({ 28, 24 }, { -24, 70 }, 0.046), lock({ 32, 26 }, { 6, 64 }, 0.036),
    lock({ 36, 22 }, { 58, 80 }, 0.046),
    shape.mirror { lock({ 66, 45 }, { 70, 122 }, 0.034) },
  }
end

local function straight_fringe()
  return shape.each(5, function(i) return lock({ (i - 3) * 16, 16 }, { (i - 3) * 23, 69 + math.abs(i - 3) * 4 }, 0.046) end)
end

local function sideburns() return shape.mirror { lock({ 72, 55 }, { 74, 112 }, 0.03) } end

local function band(at, pitch, radius)
  return shape.ring { at = at, turn = { pitch, 0, 0 }, radius = radius, thickness = 0.032, sides = 8, color = RIBBON }
end

local styles = {}

function styles.Tousled()
  return {
    cap(52, 88, 146), sideburns(),
    lock({ -20, 15 }, { -50, 76 }, 0.048, 0.02), lock({ -15, 15 }, { -12, 70 }, 0.05, 0.025),
    lock({ 0, 12 }, { 24, 68 }, 0.052, 0.03), lock({ 30, 15 }, { 56, 74 }, 0.048, 0.03),
    shape.each(7, function(i, roll) return lock({ 55 + i * 31, 8 }, { 60 + i * 30 + roll(8), 78 + roll(8) }, 0.056, 0.05) end),
    shape.each(5, function(i) return lock({ 105 + i * 25, 65 }, { 99 + i * 27, 134 }, 0.05, 0.03) end),
    lock({ 0, 14 }, { 0, -24 }, 0.036, 0.1),
  }
end

function styles.Bob()
  return {
    cap(52, 124, 146, 0.03), straight_fringe(),
    shape.each(10, function(i) return lock({ 38.5 + i * 25.7, 30 }, { 38.5 + i * 25.7, 138 }, 0.062, 0.06) end),
    shape.box { at = skull.point(50, 60, 0.056), turn = { -30, 50, 25 }, size = { 0.085, 0.026, 0.02 }, bevel = 0.008, color = RIBBON },
  }
end

function styles.Ponytail()
  return {
    cap(52, 90, 146), side_fringe(), band({ 0, 0.355, -0.19 }, -55, 0.046),
    shape.tube { { 0, 0.33, -0.15, 0.035 }, { 0, 0.385, -0.25, 0.06 }, { 0, 0.31, -0.335, 0.082 },
      { 0.01, 0.15, -0.32, 0.062 }, { 0.03, 0.01, -0.35, 0.003 }, sides = 8, steps = 2 },
  }
end

function styles.Braids()
  local from, to = { 0.185, 0.1, -0.07 }, { 0.25, -0.05, -0.03 }
  return {
    cap(52, 92, 146), straight_fringe(),
    shape.mirror {
      lock({ 160, 30 }, { 108, 128 }, 0.055), lock({ 66, 45 }, { 72, 116 }, 0.032),
      shape.each(3, function(i) return shape.ball { at = curve.between(from, to, (i - 1) / 2), size = 0.125 - i * 0.012, sides = 8 } end),
      band({ 0.258, -0.095, -0.025 }, 0, 0.024),
      shape.tube { { 0.258, -0.09, -0.025, 0.015 }, { 0.268, -0.135, -0.02, 0.036 }, { 0.29, -0.19, -0.01, 0.002 } },
    },
  }
end

function styles.Curls()
  local function row(count, first, last, down)
    return shape.each(count, function(i, roll)
      local yaw = first + (last - first) * (i - 1) / (count - 1)
      return shape.blob { at = skull.point(yaw, down + roll(4), 0.022), size = 0.145 + roll(0.015), lumps = 0.04, detail = 2, seed = i }
    end)
  end
  return { cap(50, 88, 146), sideburns(), row(3, 0, 240, 17), row(9, 0, 320, 46), row(8, 66, 294, 76), row(5, 122, 238, 108) }
end

function styles.Topknot()
  return {
    cap(54, 90, 146), band(skull.point(180, 18, 0.04), -18, 0.06),
    shape.ball { at = skull.point(180, 18, 0.1), size = { 0.18, 0.15, 0.18 } },
    shape.mirror { lock({ 2, 36 }, { 66, 92 }, 0.046), lock({ 66, 55 }, { 70, 126 }, 0.026), lock({ 150, 25 }, { 150, 130 }, 0.04) },
  }
end

local hair = { styles = { "Tousled", "Bob", "Ponytail", "Braids", "Curls", "Topknot" } }

--- One of the `styles`, in the space of the joint Head.
function hair.style(name, tones)
  return shape.group { smooth = true, color = { tint(tones.hair, "#D0C8CC"), tones.hair }, styles[name]() }
end

return hair
