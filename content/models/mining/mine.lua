-- A timbered adit in a knoll, under a winding tower whose "Wheel" turns. The origin is the threshold.

local STONE = { "#7F7C88", "#A09DA0", "#C9C3B8" }
local HUB = { 0, 3.95, -1.3 }

local function rock(x, z, size, seed)
  return shape.blob { on = { x, -0.15, z }, size = size, detail = 2, lumps = 0.22, cut = 0.35, seed = seed, smooth = 0, jitter = 0.07, color = STONE }
end

local function ore(at, size)
  return shape.blob { at = at, size = size, detail = 1, smooth = 0, color = palette.orange }
end

local portal = shape.group { color = palette.wood,
  shape.box { on = { 0, 0, -0.75 }, size = { 1.7, 2.1, 1.1 }, color = { "#17131A", "#2E2630" }, jitter = 0 },
  shape.mirror {
    shape.beam { from = { 1, -0.1, -0.1 }, to = { 0.88, 2.1, -0.1 }, size = { 0.3, 0.32 }, bevel = 0.04 },
    shape.beam { from = { 0.88, 1.5, -0.08 }, to = { 0.42, 2.08, -0.08 }, size = { 0.14, 0.16 }, color = palette.wood_dark },
    shape.box { on = { 0.93, 0, -0.8 }, size = { 0.12, 2.1, 1.2 }, color = palette.wood_dark },
  },
  shape.box { at = { 0, 2.2, -0.1 }, size = { 2.6, 0.32, 0.4 }, bevel = 0.05, color = palette.wood_light },
  shape.row { at = { 0, 2.52, -0.45 }, count = 5, step = { 0.56, 0, 0 }, function(_, roll)
    return shape.box { size = { 0.53, 0.08, 1.5 }, turn = { 16 + roll(2), roll(2), 0 }, color = palette.shade(palette.roof, roll(0.92, 1.08)) }
  end },
}

local lantern = shape.group { at = { 1.25, 1.55, 0.12 }, color = palette.iron,
  shape.box { on = { 0, 0.35, 0 }, size = { 0.03, 0.2, 0.03 } },
  shape.cone { at = { 0, 0.26, 0 }, radius = 0.18, height = 0.14, sides = 6 },
  shape.cylinder { radius = 0.1, top = 0.13, height = 0.26, sides = 6, material = "glow", color = palette.lamplight },
}

local track = {
  shape.row { at = { 0, 0.04, 0.5 }, count = 3, step = { 0, 0, 0.6 }, shape.box { size = { 1.25, 0.09, 0.22 }, color = palette.wood } },
  shape.mirror { shape.box { on = { 0.42, 0.08, 0.5 }, size = { 0.07, 0.07, 1.8 }, color = palette.steel } },
}

local tower = shape.group { at = HUB, color = palette.machine,
  shape.row { count = 2, step = { 0, 0, 0.5 },
    shape.mirror { shape.beam { from = { 0.85, -1.7, 0 }, to = { 0.03, 0.08, 0 }, size = { 0.13, 0.13 } } },
  },
  shape.cylinder { at = { 0, 0, -0.36 }, turn = { 90, 0, 0 }, radius = 0.12, height = 0.72, sides = 6, color = palette.iron },
  shape.mirror { shape.box { at = { 0.62, -0.8, 0 }, size = { 0.04, 1.6, 0.04 }, color = palette.rope } },
}

return shape.model { occlusion = 0.8,
  rock(0, -2.2, { 4.4, 4.7, 3.2 }, 3), rock(-1.85, -1, { 1.9, 2.9, 2 }, 5), rock(1.9, -1.1, { 1.9, 2.3, 2 }, 8),
  ore({ -1.75, 1.15, -0.25 }, 0.36), ore({ -2.2, 0.6, -0.2 }, 0.28), ore({ 1.9, 0.75, -0.25 }, 0.34),
  portal, lantern, track, tower,
  shape.joint "Wheel" { at = HUB,
    shape.group { turn = { 90, 0, 0 }, color = palette.brass,
      shape.ring { radius = 0.6, thickness = 0.12, sides = 12 },
      shape.radial { count = 5, shape.box { at = { 0, 0, 0.3 }, size = { 0.07, 0.07, 0.58 } } },
    },
  },
}
