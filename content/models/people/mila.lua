-- Mila, the herbalist, in a gardening apron, with a basket of herbs on her back.

local APRON, WICKER = "#F4E6C8", palette.wood_light

--- The apron hangs from the belt in two halves that go with the legs, so that no step shows through.
local function apron_half()
  return shape.group { color = APRON,
    shape.box { at = { -0.03, -0.13, 0.078 }, turn = { -4, 0, 0 }, size = { 0.14, 0.24, 0.018 }, bevel = 0.008 },
    shape.box { at = { -0.035, -0.14, 0.089 }, size = { 0.07, 0.06, 0.008 }, color = palette.grass_dark },
  }
end

local function sprig(at, turn, color)
  return shape.group { at = at, turn = turn, color = color,
    shape.tube { { 0, 0, 0 }, { 0, 0.12, 0.01 }, radius = 0.008, sides = 4, color = palette.leaf_dark },
    shape.leaf { from = { 0, 0.04, 0 }, to = { 0.07, 0.1, 0 }, width = 0.04 },
    shape.leaf { from = { 0, 0.07, 0 }, to = { -0.06, 0.14, 0.01 }, width = 0.04 },
    shape.leaf { from = { 0, 0.1, 0 }, to = { 0.01, 0.18, 0 }, width = 0.035 },
  }
end

local basket = shape.group { at = { 0, 0.12, -0.205 }, turn = { -8, 0, 0 },
  shape.lathe { sides = 10, scale = { 1, 1, 0.72 }, color = WICKER,
    { 0.1, 0 }, { 0.12, 0.02, palette.wood }, { 0.13, 0.09, WICKER }, { 0.138, 0.16, palette.wood }, { 0.146, 0.25, WICKER },
    { 0.152, 0.3 }, { 0.13, 0.3 }, { 0.12, 0.1 }, { 0, 0.1 } },
  -- The herbs stand out to both sides of the head, so that they show from behind.
  sprig({ -0.08, 0.22, 0 }, { 0, 0, 28 }, palette.leaf) { scale = 1.5 },
  sprig({ 0.02, 0.24, -0.02 }, { -16, 40, -8 }, palette.grass) { scale = 1.2 },
  sprig({ 0.08, 0.2, -0.03 }, { 0, 80, -30 }, palette.leaf_light) { scale = 1.5 },
  shape.ball { at = { -0.02, 0.3, -0.04 }, size = { 0.07, 0.05, 0.07 }, sides = 6, color = palette.purple },
  shape.ball { at = { 0.06, 0.29, 0.03 }, size = { 0.06, 0.045, 0.06 }, sides = 6, color = palette.yellow },
}

local straps = shape.mirror { shape.tube { { 0.09, 0.13, -0.2 }, { 0.1, 0.3, -0.13 }, { 0.095, 0.385, -0.03 },
  { 0.1, 0.37, 0.06 }, { 0.11, 0.25, 0.12 }, radius = 0.014, sides = 5, color = palette.wood_dark } }

local bib = shape.group { color = APRON,
  shape.box { at = { 0, 0.16, 0.128 }, turn = { 6, 0, 0 }, size = { 0.19, 0.2, 0.016 }, bevel = 0.008 },
  shape.mirror { shape.tube { { 0.08, 0.25, 0.125 }, { 0.07, 0.37, 0.07 }, { 0.06, 0.4, 0 }, radius = 0.011, sides = 4 } },
}

local flower = shape.group { at = { 0.17, 0.36, 0.05 }, turn = { 0, 0, -30 },
  shape.radial { count = 5, shape.ball { at = { 0.028, 0, 0 }, size = { 0.04, 0.015, 0.03 }, sides = 5, color = palette.white } },
  shape.ball { size = { 0.03, 0.02, 0.03 }, sides = 5, color = palette.yellow },
}

return figure.person { build = "female", outfit = "jacket", face = "Sunny", hair = "Ponytail",
  tones = { skin = "#EDB993", hair = "#7A4A2A", eyes = "#6B8E3A" },
  colors = { top = palette.leaf, bottom = palette.wood_dark, trim = palette.yellow },
  extras = { Head = flower, Chest = { basket, straps, bib }, Thigh = apron_half() },
}
