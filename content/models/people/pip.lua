-- Pip, the child of Millbrook, in a beanie with a propeller on top.

local RED, YELLOW = "#E2504A", "#FFD447"

local beanie = shape.group { at = { 0, 0.3, -0.005 }, turn = { -8, 0, 0 },
  shape.lathe { sides = 12, color = RED,
    { 0.236, -0.02, YELLOW }, { 0.238, 0.02, RED }, { 0.22, 0.09 }, { 0.16, 0.16 }, { 0.07, 0.195 }, { 0, 0.2 } },
  shape.cylinder { at = { 0, 0.19, 0 }, radius = 0.018, height = 0.07, sides = 6, color = palette.iron },
  shape.group { at = { 0, 0.26, 0 }, turn = 20,
    shape.mirror { shape.box { at = { 0.075, 0, 0 }, turn = { 0, 0, 8 }, size = { 0.13, 0.014, 0.045 }, bevel = 0.006, color = palette.blue } },
    shape.ball { size = 0.04, sides = 6, color = YELLOW },
  },
}

return figure.person { build = "male", outfit = "overalls", face = "Freckled", hair = "Tousled", child = true,
  tones = { skin = "#F2C29A", hair = "#D9782E", eyes = "#5B8FD0" },
  colors = { top = YELLOW, bottom = palette.grass_dark, trim = RED },
  extras = { Head = beanie },
}
