-- A ventilator for a wall. The joint "Blades" turns about Z.

local parts = require "_parts"

return shape.model { occlusion = 0, floor = false, shadows = false,
  parts.drum { radius = 0.62, height = 0.04, sides = 12, color = palette.black },
  parts.hoop { at = { 0, 0, 0.08 }, radius = 0.66, thickness = 0.24, sides = 12, color = palette.machine },
  shape.joint "Blades" { at = { 0, 0, 0.12 },
    shape.group { turn = { 90, 0, 0 },
      shape.cylinder { radius = 0.12, height = 0.08, color = palette.brass },
      shape.radial { count = 5, shape.box { at = { 0, 0, 0.32 }, size = { 0.26, 0.02, 0.46 }, turn = { 0, 0, 20 }, color = palette.steel } },
    },
  },
}
