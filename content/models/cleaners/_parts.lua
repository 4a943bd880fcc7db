-- What the three cleaners share. Each has the joint "Lights" and the clip "Work", for while it runs.
local parts = {}

parts.paint = { "#2F7773", "#5BB5AD" }
parts.floor = 0.18

function parts.plinth()
  return {
    shape.box { on = { 0, -0.05, 0 }, size = { 2.3, 0.17, 2.3 }, bevel = 0.05, color = palette.stone },
    shape.row { count = 6, step = { 0.35, 0, 0 },
      shape.box { on = { 0, 0.11, 0 }, size = { 0.33, 0.07, 2.1 }, color = palette.wood_light, jitter = 0.07 },
    },
  }
end

local function grate(color, depth)
  return shape.row { count = 3, step = { 0.11, 0, 0 }, shape.box { at = { 0, 0.3, 0.29 }, size = { 0.07, 0.2, depth }, color = color } }
end

--- The stove that drives it, with its door towards +Z, and what glows of it and of the lamp on its flue.
function parts.stove(at, turn)
  local stove = shape.group { at = at, turn = turn,
    shape.box { on = { 0, 0, 0 }, size = { 0.6, 0.58, 0.54 }, bevel = 0.06, taper = 0.92, color = palette.iron },
    shape.box { at = { 0, 0.3, 0.26 }, size = { 0.42, 0.34, 0.06 }, color = palette.rust },
    grate(palette.black, 0.02),
    shape.lathe { { 0.09, 0.55 }, { 0.09, 1.05, palette.brass }, { 0.15, 1.08 }, { 0.15, 1.15 }, { 0, 1.15 }, sides = 6, color = palette.iron },
    shape.ball { at = { 0, 1.24, 0 }, size = 0.22, sides = 6, color = "#55656A" },
  }
  local glow = shape.joint "Lights" { at = at, turn = turn, material = "glow",
    grate(palette.yellow, 0.04),
    shape.ball { at = { 0, 1.24, 0 }, size = 0.26, sides = 6, color = "#B6FF8A" },
  }
  return { stove, glow }
end

--- A round badge that faces +Z, with an outline for its emblem.
function parts.badge(outline, color)
  return shape.group {
    shape.cylinder { turn = { 90, 0, 0 }, radius = 0.27, height = 0.05, sides = 8, color = palette.brass },
    shape.cylinder { turn = { 90, 0, 0 }, radius = 0.22, height = 0.06, sides = 8, color = palette.white },
    shape.extrusion { at = { 0, 0, 0.065 }, depth = 0.02, color = color, table.unpack(outline) },
  }
end

--- The clips of a cleaner whose `joint` goes evenly round to the angles `turn`.
function parts.turning(joint, turn, seconds)
  return { Work = { length = seconds, loop = true, linear = true, { 0, [joint] = { 0, 0, 0 } }, { seconds, [joint] = turn } } }
end

return parts
