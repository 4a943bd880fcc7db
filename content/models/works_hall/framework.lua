-- The steel of the hall: columns and roof trusses, the crane's rails, the gantry and its stair,
-- the frames of the doorways, the gate and the windows, and the pipes along the walls and ceilings.

local parts = require "models/bunker/_parts"
local places = require "locations/works_hall/_places"
local plan = require "_plan"

local STEEL, GRATING, GLASS = "#3D5C63", "#56626B", { "#F3F1E2", "#C6E3F0" }
local main, rooms, gantry = plan.main, plan.rooms, plan.gantry
local west, east, south, north = main.from[1], main.to[1], main.from[2], main.to[2]
local box, beam = shape.box, shape.beam

--- Something in an opening of a wall, made facing +Z (into the space) with the wall's middle at
--- z = 0. `yaw` turns it to face the way into the space.
local function in_wall(x, z, yaw, ...) return shape.group { at = { x, 0, z }, turn = yaw, ... } end

local function window(width, sill, head)
  local height, depth = head - sill, plan.wall
  return {
    shape.faces { points = { { width / 2, sill, -0.26 }, { width / 2, head, -0.26 }, { -width / 2, head, -0.26 }, { -width / 2, sill, -0.26 } },
      faces = { { 1, 2, 3, 4 } }, color = GLASS, material = "unlit" },
    box { at = { 0, sill - 0.06, 0.04 }, size = { width + 0.3, 0.14, depth + 0.16 }, bevel = 0.03, color = palette.stone_light },
    box { at = { 0, head + 0.06, 0 }, size = { width + 0.2, 0.14, depth + 0.04 }, color = STEEL },
    shape.mirror { box { at = { width / 2 + 0.04, (sill + head) / 2, 0 }, size = { 0.1, height, depth + 0.04 }, color = STEEL } },
    shape.row { at = { 0, (sill + head) / 2, -0.22 }, count = 2, step = { width / 3, 0, 0 },
      box { size = { 0.06, height, 0.06 }, color = STEEL } },
    shape.row { at = { 0, (sill + head) / 2, -0.22 }, count = 2, step = { 0, height / 3, 0 },
      box { size = { width, 0.06, 0.06 }, color = STEEL } },
  }
end

local function door_frame(width, height, thickness)
  local side = width / 2 + thickness / 2
  return {
    shape.mirror {
      box { on = { side, 0, 0 }, size = { thickness, height + thickness, plan.wall + 0.12 }, bevel = 0.03, color = STEEL },
      parts.warning_band { at = { side - thickness / 2 - 0.01, 0.9, 0.2 }, turn = { 0, 0, 90 }, length = 1.5, height = 0.2, depth = 0.02 },
    },
    box { at = { 0, height + thickness / 2, 0 }, size = { width + 2 * thickness, thickness, plan.wall + 0.12 }, bevel = 0.03, color = STEEL },
  }
end

local function high_windows(x, yaw)
  return shape.each(#plan.windows.along, function(i)
    local w = plan.windows
    return in_wall(x, w.along[i], yaw, window(w.width, w.sill, w.head))
  end)
end

local windows = {
  high_windows(-10, 90), high_windows(10, 270),
  shape.each(2, function(i) return in_wall(i == 1 and -6 or 6, 0, 0, window(plan.windows.width, plan.windows.sill, plan.windows.head)) end),
  shape.each(3, function(i) return in_wall(-12 + 6 * i, 32, 180, window(plan.windows.width, plan.windows.sill, plan.windows.head)) end),
  in_wall(-20, 3.6, 90, window(1.8, 2.5, 3.9)), in_wall(-20, 10.6, 90, window(1.8, 2.5, 3.9)),
  in_wall(-20, 16.8, 90, window(1.8, 2.5, 3.9)), in_wall(-20, 23.2, 90, window(1.8, 2.5, 3.9)),
  in_wall(22, 8.4, 270, window(1.8, 2.5, 3.9)), in_wall(22, 17.6, 270, window(1.8, 2.5, 3.9)),
}

--- The room's number over its doorway, in strokes on an enamel plate.
local function number_plate(number)
  return shape.group { at = { 0, plan.doorway.height + 0.62, plan.wall / 2 + 0.02 },
    shape.box { size = { 0.3 + 0.16 * number, 0.5, 0.04 }, bevel = 0.015, color = parts.enamel },
    shape.row { at = { 0, 0, 0.025 }, count = number, step = { 0.16, 0, 0 }, shape.box { size = { 0.07, 0.34, 0.02 }, color = parts.dark } },
  }
end

local doorways = shape.each(#places.doors, function(i)
  local door = places.doors[i]
  return in_wall(door.at[1], door.at[2], door.turn, door_frame(plan.doorway.width, plan.doorway.height, 0.22), number_plate(door.room))
end)

--- The yard in the light of day, as seen through the gate: the paving, the green beyond it and the
--- sky, each a band from { bottom, top }.
local daylight = shape.each(3, function(i)
  local bands = { { 0, 0.9, { "#D9C89E", "#E2D6B2" } }, { 0.9, 1.7, { "#B7C99A", "#CADBB4" } }, { 1.7, 4.1, { "#E2EEF0", "#F4F6EE" } } }
  local bottom, top, colors = table.unpack(bands[i])
  return shape.faces { points = { { 2.2, bottom, -0.34 }, { 2.2, top, -0.34 }, { -2.2, top, -0.34 }, { -2.2, bottom, -0.34 } },
    faces = { { 1, 2, 3, 4 } }, color = colors, material = "unlit" }
end)

--- The gate to the yard, with its sliding leaf pushed aside and the day showing through.
local gate = in_wall(plan.gate.at[1], plan.gate.at[2], 0,
  door_frame(plan.gate.width, plan.gate.height, 0.32),
  daylight,
  shape.group { at = { 4.6, 0, 0.5 },
    shape.row { at = { 0, 2.05, 0 }, count = 9, step = { 0.47, 0, 0 }, function(i)
      return box { size = { 0.45, 4, 0.1 }, bevel = 0.02, color = palette.shade(palette.machine, i % 2 == 0 and 0.9 or 0.8) }
    end },
    box { at = { 0, 1.2, 0.07 }, size = { 4.3, 0.3, 0.06 }, color = palette.brass },
    box { at = { 0, 0.08, 0 }, size = { 4.3, 0.16, 0.16 }, color = parts.dark },
    box { at = { 0, 4.15, 0 }, size = { 4.3, 0.16, 0.16 }, color = parts.dark },
  },
  beam { from = { 2.2, 4.3, 0.5 }, to = { 7.6, 4.3, 0.5 }, size = { 0.14, 0.18 }, color = parts.dark })

local function column(x, z)
  local inward = x < 0 and 1 or -1
  return shape.group { at = { x + inward * 0.2, 0, z },
    box { on = { 0, 0, 0 }, size = { 0.56, 0.3, 0.56 }, bevel = 0.04, color = palette.stone_light },
    box { on = { 0, 0.3, 0 }, size = { 0.4, main.height - 0.3, 0.16 }, color = STEEL },
    box { on = { 0, 0.3, 0 }, size = { 0.12, main.height - 0.3, 0.4 }, color = STEEL },
    -- The bracket under the crane's rail.
    box { at = { inward * 0.25, 6.6, 0 }, size = { 0.5, 0.3, 0.34 }, bevel = 0.03, color = palette.brass },
  }
end

local function truss(z)
  local low, high = main.height - 1.1, main.height - 0.12
  local panels = 8
  local step = (east - west) / panels
  return shape.group { at = { 0, 0, z },
    box { at = { 0, low, 0 }, size = { east - west, 0.18, 0.2 }, color = STEEL },
    box { at = { 0, high, 0 }, size = { east - west, 0.18, 0.2 }, color = STEEL },
    shape.each(panels, function(i)
      local x0 = west + (i - 1) * step
      local rising = i <= panels / 2
      return {
        beam { from = { x0 + step, low, 0 }, to = { x0 + step, high, 0 }, size = { 0.12, 0.12 }, color = STEEL },
        beam { from = { x0, rising and low or high, 0 }, to = { x0 + step, rising and high or low, 0 }, size = { 0.1, 0.14 }, color = STEEL },
      }
    end),
  }
end

local crane = {
  shape.mirror { box { at = { east - 0.5, 6.9, (south + north) / 2 }, size = { 0.3, 0.3, north - south }, color = parts.dark } },
  shape.group { at = { 0, 7.25, 17 },
    box { size = { east - west - 0.6, 0.5, 0.5 }, bevel = 0.05, color = palette.brass },
    parts.warning_band { at = { 0, -0.02, 0.26 }, length = 6, height = 0.22, depth = 0.02 },
    shape.mirror { box { at = { east - 0.6, 0, 0 }, size = { 0.6, 0.6, 1.4 }, bevel = 0.06, color = palette.brass } },
    box { at = { 2.2, -0.45, 0 }, size = { 1.1, 0.5, 0.8 }, bevel = 0.06, color = parts.dark },
    parts.drum { at = { 2.2, -0.45, -0.2 }, radius = 0.2, height = 0.4, sides = 10, color = palette.steel },
  },
}

local function railing(from, to, height)
  local length = curve.distance({ from[1], from[3] }, { to[1], to[3] })
  local count = math.max(1, math.floor(length / 1.5 + 0.5))
  return {
    beam { from = { from[1], height + 1, from[3] }, to = { to[1], height + 1, to[3] }, size = { 0.07, 0.07 }, color = palette.brass },
    beam { from = { from[1], height + 0.5, from[3] }, to = { to[1], height + 0.5, to[3] }, size = { 0.05, 0.05 }, color = STEEL },
    shape.each(count + 1, function(i)
      local point = curve.between(from, to, (i - 1) / count)
      return box { on = { point[1], height, point[3] }, size = { 0.07, 1, 0.07 }, color = STEEL }
    end),
  }
end

local function knee(x, z, dx, dz)
  local y = gantry.height
  return beam { from = { x, y - 1.1, z }, to = { x + dx, y - 0.08, z + dz }, size = { 0.1, 0.12 }, color = STEEL }
end

local deck_front = south + gantry.depth
local east_inner = east - gantry.depth
local walkway = {
  box { at = { 0, gantry.height - 0.06, (south + deck_front) / 2 }, size = { east - west, 0.12, gantry.depth }, color = GRATING },
  box { at = { (east_inner + east) / 2, gantry.height - 0.06, (deck_front + gantry.to_z) / 2 },
    size = { gantry.depth, 0.12, gantry.to_z - deck_front }, color = GRATING },
  box { at = { 0, gantry.height - 0.2, deck_front }, size = { east - west, 0.22, 0.08 }, color = STEEL },
  box { at = { east_inner, gantry.height - 0.2, (deck_front + gantry.to_z) / 2 }, size = { 0.08, 0.22, gantry.to_z - deck_front }, color = STEEL },
  railing({ west + 1.2, 0, deck_front }, { east_inner, 0, deck_front }, gantry.height),
  railing({ east_inner, 0, deck_front }, { east_inner, 0, gantry.to_z }, gantry.height),
  railing({ east_inner, 0, gantry.to_z }, { east, 0, gantry.to_z }, gantry.height),
  shape.each(7, function(i) return knee(-9 + 3 * (i - 1), south, 0, gantry.depth - 0.1) end),
  shape.each(3, function(i) return knee(east, deck_front + 3 * i - 1, -gantry.depth + 0.1, 0) end),
}

local foot, rise = gantry.stair_foot, gantry.height
local stair_inner = west + 1.2
local steps = 15
local stair = {
  shape.each(2, function(i)
    local x = i == 1 and west + 0.06 or stair_inner
    return beam { from = { x, 0, foot }, to = { x, rise, deck_front }, size = { 0.08, 0.26 }, color = STEEL }
  end),
  shape.each(steps, function(i)
    local share = i / (steps + 1)
    return box { at = { (west + stair_inner) / 2, rise * share - 0.03, foot + (deck_front - foot) * share },
      size = { stair_inner - west - 0.1, 0.06, 0.3 }, color = GRATING }
  end),
  beam { from = { stair_inner, 1, foot }, to = { stair_inner, rise + 1, deck_front }, size = { 0.07, 0.07 }, color = palette.brass },
  box { on = { stair_inner, 0, foot }, size = { 0.07, 1, 0.07 }, color = STEEL },
}

--- Two pipes along a wall at x, on brackets about every 3 units. `clear` keeps them that far
--- off the wall, in front of anything that stands against it.
local function wall_pipes(x, from, to, y, facing, clear)
  local length, middle = to - from, (from + to) / 2
  local count = math.max(2, math.floor(length / 3) + 1)
  return {
    parts.duct { at = { x + facing * (clear + 0.13), y, middle }, turn = 90, length = length, radius = 0.13, color = parts.copper },
    parts.duct { at = { x + facing * (clear + 0.2), y + 0.42, middle }, turn = 90, length = length, radius = 0.17, color = palette.steel },
    shape.each(count, function(i)
      local z = from + 0.4 + (length - 0.8) * (i - 1) / (count - 1)
      return {
        beam { from = { x, y - 0.16, z }, to = { x + facing * (clear + 0.3), y - 0.16, z }, size = { 0.08, 0.06 }, color = STEEL },
        beam { from = { x, y + 0.22, z }, to = { x + facing * (clear + 0.42), y + 0.22, z }, size = { 0.08, 0.06 }, color = STEEL },
      }
    end),
  }
end

local function room_pipes(room, side)
  local x = side < 0 and room.from[1] or room.to[1]
  return {
    wall_pipes(x, room.from[2], room.to[2], room.height - 0.9, -side, 0.05),
    parts.duct { at = { (room.from[1] + room.to[1]) / 2, room.height - 0.22, (room.from[2] + room.to[2]) / 2 + 1.5 },
      length = room.to[1] - room.from[1], radius = 0.2, color = palette.steel },
  }
end

local pipes = {
  wall_pipes(west, foot + 0.4, north, 3.6, 1, 0.42),
  wall_pipes(east, gantry.to_z + 0.3, north, 3.6, -1, 0.42),
  parts.duct { at = { -5, main.height - 1.5, (south + north) / 2 }, turn = 90, length = north - south, radius = 0.36, color = palette.steel },
  parts.duct { at = { 5.5, main.height - 1.3, (south + north) / 2 }, turn = 90, length = north - south, radius = 0.2, color = parts.copper },
  room_pipes(rooms[1], 1), room_pipes(rooms[2], 1), room_pipes(rooms[3], -1),
}

return shape.model { occlusion = 0.3, floor = false,
  windows, doorways, gate,
  shape.each(#plan.bays, function(i)
    return { column(west, plan.bays[i]), column(east, plan.bays[i]), truss(plan.bays[i]) }
  end),
  crane, walkway, stair, pipes,
}
