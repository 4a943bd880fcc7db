-- The mailbox by the road home: a round-topped box on a wooden post, with a slot for letters in
-- its front door and a flag on its side, raised on the side that faces +X.

local WIDTH, LENGTH, WALL = 0.46, 0.62, 0.36 -- Of the box, and the height of its straight sides.
local TOP = 1.12 -- Where the box sits on the post.
local FRONT = LENGTH / 2

--- The box's cross-section: straight sides, then a half circle over them.
local function arch(width, wall, steps)
  local half, points = width / 2, { { -width / 2, 0 }, { width / 2, 0 } }
  for step = 0, steps do
    local angle = math.pi * step / steps
    points[#points + 1] = { half * math.cos(angle), wall + half * math.sin(angle) }
  end
  return points
end

local body = arch(WIDTH, WALL, 8)
body.depth, body.color = LENGTH, { palette.shade(palette.roof, 0.85), palette.roof }
local door = arch(WIDTH - 0.08, WALL - 0.04, 8)
door.at, door.depth, door.color = { 0, 0.02, FRONT + 0.012 }, 0.03, palette.shade(palette.roof, 1.08)

return shape.model {
  -- A few stones round the foot of the post, which is set into the ground.
  shape.scatter { count = 4, radius = 0.22, seed = 5,
    shape.blob { size = { 0.16, 0.09, 0.13 }, color = palette.stone } },
  shape.lathe { { 0.075, -0.3 }, { 0.065, TOP }, sides = 6, color = palette.wood_dark },
  -- A little shelf that the box stands on, with a brace under it.
  shape.box { at = { 0, TOP + 0.02, 0 }, size = { WIDTH * 0.7, 0.05, LENGTH * 0.85 }, bevel = 0.012, color = palette.wood },
  shape.beam { from = { 0, TOP - 0.28, 0 }, to = { 0, TOP, 0.2 }, size = 0.05, color = palette.wood },

  shape.group { at = { 0, TOP + 0.045, 0 },
    shape.extrusion(body),
    -- The door, its slot and its knob.
    shape.extrusion(door),
    shape.box { at = { 0, WALL + 0.03, FRONT + 0.03 }, size = { 0.22, 0.035, 0.02 }, bevel = 0.008, color = palette.black },
    shape.box { at = { 0, WALL + 0.075, FRONT + 0.03 }, size = { 0.26, 0.02, 0.02 }, color = palette.brass },
    shape.cylinder { at = { 0, 0.12, FRONT + 0.025 }, turn = { 90, 0, 0 }, radius = 0.03, height = 0.035, sides = 6, color = palette.brass },
    -- Brass bands round the box.
    shape.box { at = { 0, WALL / 2, -LENGTH / 4 }, size = { WIDTH + 0.02, WALL, 0.03 }, color = palette.brass },
    shape.box { at = { 0, WALL / 2, LENGTH / 4 }, size = { WIDTH + 0.02, WALL, 0.03 }, color = palette.brass },
    -- The flag, on its arm at the back of the side, raised.
    shape.group { at = { WIDTH / 2 + 0.03, WALL * 0.5, -LENGTH / 4 },
      shape.cylinder { turn = { 0, 0, 90 }, at = { 0.02, 0, 0 }, radius = 0.025, height = 0.04, sides = 6, color = palette.iron },
      shape.box { on = { 0.025, 0, 0 }, size = { 0.025, 0.4, 0.04 }, color = palette.yellow },
      shape.box { at = { 0.025, 0.36, -0.09 }, size = { 0.02, 0.13, 0.2 }, bevel = 0.01, color = palette.yellow },
    },
  },
}
