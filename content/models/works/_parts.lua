-- What the Works' buildings and machines share. Walls face +Z, with their backs on z = 0.

local parts = {
  brick = "#A65A43", brick_dark = "#86463A", brick_light = "#C07457",
  sheet = "#6F6E73", sheet_dark = "#55555C", concrete = "#B3ADA2",
}

parts.arch = curve.arch

--- A tall factory window with an arched head and small panes, standing on its origin. Some panes
--- are broken, and show dark.
function parts.window(given)
  local width, height = given.width or 1.8, given.height or 3.6
  local panes = shape.each(12, function(i, roll)
    local column, row = (i - 1) % 3, (i - 1) // 3
    if roll(1) < 0.55 then return nil end
    return shape.box { at = { (column - 1) * width / 3, 0.35 + (row + 0.5) * (height - width / 2 - 0.3) / 4, 0.1 },
      size = { width / 3 - 0.08, (height - width / 2 - 0.3) / 4 - 0.08, 0.04 }, color = "#2C3A40" }
  end, given.seed)
  return shape.group { at = given.at, turn = given.turn,
    shape.extrusion { depth = 0.3, color = palette.stone_light, table.unpack(parts.arch(width + 0.36, height + 0.2)) },
    shape.extrusion { at = { 0, 0.1, 0.02 }, depth = 0.3, color = { "#6C8C94", "#A7C6CC" }, table.unpack(parts.arch(width, height - 0.1)) },
    shape.row { at = { 0, 0.1, 0.17 }, count = 2, step = { width / 3, 0, 0 },
      shape.box { on = { 0, 0, 0 }, size = { 0.07, height - 0.2, 0.06 }, color = palette.iron } },
    shape.row { at = { 0, 0.35, 0.17 }, count = 3, step = { 0, (height - width / 2 - 0.3) / 4, 0 }, on = { 0, 0.1, 0.17 },
      shape.box { size = { width, 0.07, 0.06 }, color = palette.iron } },
    panes,
    shape.box { at = { 0, 0.02, 0.22 }, size = { width + 0.5, 0.16, 0.3 }, color = palette.stone_light },
  }
end

--- A run of pipe along points, on brackets that reach back to z = 0 wherever a point has a fourth
--- number.
function parts.pipe(points, radius, color)
  local line, brackets = {}, {}
  for i, point in ipairs(points) do
    line[i] = { point[1], point[2], point[3] }
    if point[4] then
      brackets[#brackets + 1] = shape.beam { from = { point[1], point[2], 0 }, to = { point[1], point[2], point[3] },
        size = { 0.14, 0.14 }, color = palette.iron }
    end
  end
  line.radius, line.steps, line.sides, line.color = radius, 3, 8, color
  return shape.group { shape.tube(line), brackets }
end

--- A steel shipping box `length` long, with ribbed sides and doors at its +Z end.
function parts.container(color)
  local length, width, height = 6, 2.4, 2.6
  local rib = shape.box { size = { 0.08, height - 0.3, 0.16 }, color = palette.shade(color, 0.85) }
  return shape.model { occlusion = 0.5,
    shape.box { on = { 0, 0.05, 0 }, size = { width, height - 0.1, length }, bevel = 0.04, color = color },
    shape.group { color = palette.shade(color, 0.7),
      shape.box { on = { 0, 0, 0 }, size = { width + 0.06, 0.16, length + 0.06 } },
      shape.box { on = { 0, height - 0.12, 0 }, size = { width + 0.06, 0.14, length + 0.06 } },
    },
    shape.mirror { shape.row { at = { width / 2, height / 2, 0 }, count = 11, step = { 0, 0, 0.5 }, rib } },
    shape.group { at = { 0, 0, length / 2 },
      shape.mirror { shape.box { on = { 0.55, 0.2, 0.04 }, size = { 1, height - 0.5, 0.08 }, color = palette.shade(color, 0.92) } },
      shape.row { count = 4, step = { 0.5, 0, 0 }, shape.box { on = { 0, 0.25, 0.1 }, size = { 0.05, height - 0.6, 0.05 }, color = palette.iron } },
    },
    shape.box { on = { 0, height * 0.5, length / 2 + 0.06 }, size = { 0.5, 0.3, 0.04 }, color = palette.brass },
  }
end

return parts
