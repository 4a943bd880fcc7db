-- What chests, lockers and shelves share.

local parts = {}

--- The heights of a locker's floor and of its two shelves.
parts.LOCKER_SHELVES = { 0.2, 0.75, 1.7 }

local LID = { { -0.3, 0 }, { 0.3, 0 }, { 0.27, 0.14 }, { 0.12, 0.24 }, { -0.12, 0.24 }, { -0.27, 0.14 } }

--- A banded chest with a rounded lid, which is raised by `open` degrees.
function parts.chest(given)
  local function lid(depth, color) return shape.extrusion { depth = depth, turn = 90, color = color, table.unpack(LID) } end
  return shape.group {
    shape.box { on = { 0, 0, 0 }, size = { 0.84, 0.44, 0.58 }, bevel = 0.03, color = given.color },
    shape.mirror { shape.box { on = { 0.27, 0, 0 }, size = { 0.1, 0.445, 0.62 }, color = given.bands } },
    shape.group { at = { 0, 0.44, -0.3 }, turn = { -(given.open or 0), 0, 0 },
      shape.group { at = { 0, 0, 0.3 },
        lid(0.88, palette.shade(given.color, 1.15)),
        shape.mirror { lid(0.1, given.bands) { at = { 0.27, -0.005, 0 }, scale = 1.07 } },
        shape.box { at = { 0, 0, 0.31 }, size = { 0.14, 0.18, 0.05 }, color = palette.brass },
      },
    },
  }
end

function parts.crystal(height)
  return shape.lathe { { height * 0.16, 0 }, { height * 0.25, height * 0.65 }, { 0, height },
    sides = 5, smooth = false, jitter = 0.12, color = { "#8E62E0", "#E2C4FF" }, material = "glow" }
end

function parts.crystals()
  return shape.group {
    parts.crystal(0.4),
    shape.mirror { parts.crystal(0.3) { at = { 0.12, 0, 0.03 }, turn = { 10, 0, -26 } } },
  }
end

function parts.jar(color)
  return shape.lathe { { 0.1, 0 }, { 0.125, 0.17 }, { 0.08, 0.24, palette.white }, { 0.095, 0.3 }, sides = 6, color = color }
end

function parts.jars(colors)
  return shape.row { count = #colors, step = { 0.29, 0, 0 }, function(i) return parts.jar(colors[i]) end }
end

function parts.sack()
  return shape.lathe { { 0.2, 0 }, { 0.27, 0.16 }, { 0.22, 0.36 }, { 0.07, 0.47 }, { 0.14, 0.57 },
    sides = 7, rough = 0.012, color = palette.rope }
end

return parts
