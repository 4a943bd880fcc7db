-- What the beds share, and what the crops do.
local parts = {}

parts.soil_height = 0.34
--- A garden zone's plot is dug into the ground, so its soil is only a little raised.
parts.plot_soil_height = 0.1
parts.stages = { "Sprout", "Young", "Budding", "Ripe" }

local PLANK, POST = 0.12, 0.2

--- Two planks, one above the other, along X. The lower one's edges sit on the ground and under the
--- upper one, so only the upper one is bevelled.
local function side(length)
  return shape.each(2, function(i)
    return shape.box { on = { 0, 0.21 * i - 0.22, 0 }, size = { length, 0.2, PLANK }, bevel = i == 2 and 0.025 or nil, rough = 0.008,
      color = i == 1 and palette.wood or palette.wood_light }
  end)
end

--- A raised bed of so many plots. Its joint "Earth" is the soil.
function parts.bed(across, along)
  local x, z = across / 2 + PLANK / 2, along / 2 + PLANK / 2
  local post = shape.group {
    shape.box { on = { 0, -0.05, 0 }, size = { POST, 0.6, POST }, bevel = 0.03, color = palette.wood_dark },
    shape.box { on = { 0, 0.55, 0 }, size = { POST + 0.04, 0.08, POST + 0.04 }, taper = { 0.6, 0.6 }, color = palette.machine },
  }
  return shape.model {
    shape.row { count = 2, step = { 0, 0, 2 * z }, side(2 * x), shape.mirror { post { at = { x, 0, 0 } } } },
    shape.mirror { shape.group { at = { x, 0, 0 }, turn = 90, side(2 * z) } },
    shape.joint "Earth" { at = { 0, parts.soil_height, 0 },
      shape.faces { material = "soil", color = "#8A5E3C", faces = { { 1, 2, 3, 4 } },
        points = { { -across / 2, 0, -along / 2 }, { -across / 2, 0, along / 2 }, { across / 2, 0, along / 2 }, { across / 2, 0, -along / 2 } },
        uvs = { { 0, 0 }, { 0, 1 }, { 1, 1 }, { 1, 0 } } },
    },
  }
end

--- `count` leaves that spread from one point: so high, and so far out.
function parts.rosette(count, height, reach, width, color)
  return shape.radial { count = count, material = "crop", upward = 0.3, function(_, roll)
    local size = roll(0.8, 1.15)
    return shape.leaf { from = { 0, 0, 0 }, to = { roll(0.04), height * size, reach * size }, width = width,
      color = color or { palette.leaf_dark, palette.leaf } }
  end }
end

--- A seedling on its heap of earth.
function parts.seedling(leaves)
  return shape.group {
    shape.blob { size = { 0.3, 0.14, 0.3 }, detail = 1, color = palette.soil },
    shape.cylinder { radius = 0.016, height = 0.17, sides = 3, color = palette.leaf_light },
    shape.group { at = { 0, 0.16, 0 }, parts.rosette(leaves, 0.08, 0.17, 0.13) },
  }
end

--- A crop with a joint for each of `parts.stages`, which hold these shapes in turn.
function parts.crop(looks)
  return shape.model { sway = 0.5, occlusion = 0,
    shape.each(#parts.stages, function(i) return shape.joint(parts.stages[i]) { looks[i] } end),
  }
end

return parts
