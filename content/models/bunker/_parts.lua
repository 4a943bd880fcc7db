-- What the bunker's furniture and machines share. Dials and screens face +Z.

local parts = {
  concrete = "#D9CFBC", paint = "#4F9490", enamel = "#E9E2CF", copper = "#D2824A", dark = "#39404F",
  aura = "#7FF0E4", alarm = "#FF6A4D",
}

--- A cylinder that lies along +Z from its origin.
function parts.drum(given)
  local at, turn = given.at, given.turn
  given.at, given.turn = nil, { 90, 0, 0 }
  return shape.group { at = at, turn = turn, shape.cylinder(given) }
end

--- A hoop that stands upright and faces +Z.
function parts.hoop(given)
  given.turn = { 90, 0, 0 }
  return shape.ring(given)
end

function parts.dial(given)
  return shape.group { at = given.at, turn = given.turn, scale = given.scale,
    parts.drum { radius = 0.16, height = 0.06, sides = 10, color = palette.brass },
    parts.drum { radius = 0.125, height = 0.07, sides = 10, color = palette.white },
    shape.beam { from = { 0, -0.02, 0.075 }, to = { 0.07, 0.08, 0.075 }, size = 0.02, color = palette.red },
  }
end

--- A row of small lit buttons.
function parts.buttons(given)
  local colors = { parts.aura, palette.yellow, parts.alarm, palette.leaf_light }
  return shape.row { at = given.at, turn = given.turn, count = given.count, step = { 0.15, 0, 0 }, function(i)
    return shape.box { size = { 0.09, 0.07, 0.05 }, color = colors[i % #colors + 1], material = "glow" }
  end }
end

--- A yellow and black band along X.
function parts.warning_band(given)
  local count = math.floor(given.length / 0.3)
  return shape.row { at = given.at, turn = given.turn, count = count, step = { given.length / count, 0, 0 }, function(i)
    return shape.box { size = { given.length / count, given.height, given.depth },
      color = i % 2 == 0 and parts.dark or palette.brass }
  end }
end

--- A round duct along X, with a flange about every unit.
function parts.duct(given)
  local profile, radius, count = { sides = 10, turn = { 0, 0, -90 }, color = given.color }, given.radius, math.ceil(given.length / 1.3)
  local piece = given.length / count
  for i = 0, count - 1 do
    local start = i * piece - given.length / 2
    for _, point in ipairs { { radius * 1.16, start, palette.iron }, { radius * 1.16, start + 0.12, palette.iron },
      { radius, start + 0.12 }, { radius, start + piece } } do
      profile[#profile + 1] = point
    end
  end
  return shape.group { at = given.at, turn = given.turn, shape.lathe(profile) }
end

return parts
