-- Oskar, the miller: a flat cap and a long apron, both white with flour.

local FLOUR, CLOTH = "#FFFDF6", "#EDE3CE"

--- Dabs of flour over a surface that faces +Z.
local function dust(spots)
  return shape.each(#spots, function(i)
    local spot = spots[i]
    return shape.ball { at = { spot[1], spot[2], spot[3] }, size = { spot[4] or 0.05, (spot[4] or 0.05) * 0.7, 0.012 }, sides = 5, color = FLOUR }
  end)
end

local function apron_half()
  return shape.group { color = CLOTH,
    shape.box { at = { -0.035, -0.2, 0.09 }, turn = { -4, 0, 0 }, size = { 0.15, 0.38, 0.018 }, bevel = 0.008 },
    dust { { -0.01, -0.1, 0.1 }, { -0.06, -0.26, 0.1, 0.04 }, { 0, -0.33, 0.095, 0.035 } },
  }
end

local bib = shape.group { color = CLOTH,
  shape.box { at = { 0, 0.17, 0.15 }, turn = { 6, 0, 0 }, size = { 0.22, 0.22, 0.016 }, bevel = 0.008 },
  shape.mirror { shape.tube { { 0.09, 0.27, 0.145 }, { 0.08, 0.37, 0.08 }, { 0.07, 0.4, 0 }, radius = 0.012, sides = 4 } },
  dust { { 0.05, 0.2, 0.162 }, { -0.06, 0.12, 0.165, 0.04 } },
}

local cap = shape.group { at = { 0, 0.33, 0.0 }, turn = { -12, 0, 0 }, scale = 1.06, color = CLOTH,
  shape.lathe { sides = 12, scale = { 1, 1, 1.06 },
    { 0.232, -0.01 }, { 0.24, 0.03 }, { 0.27, 0.08 }, { 0.24, 0.115 }, { 0.12, 0.135 }, { 0, 0.14 } },
  shape.box { at = { 0, 0.005, 0.25 }, turn = { 12, 0, 0 }, size = { 0.3, 0.02, 0.11 }, bevel = 0.009 },
  shape.ball { at = { 0, 0.135, 0 }, size = { 0.05, 0.03, 0.05 }, sides = 6 },
  shape.ball { at = { 0.1, 0.1, 0.16 }, size = { 0.09, 0.04, 0.06 }, sides = 5, color = FLOUR },
}

--- A bushy moustache under the nose.
local moustache = shape.mirror { shape.tube { { 0.004, 0.125, 0.215 }, { 0.04, 0.118, 0.206 }, { 0.075, 0.1, 0.18 },
  radius = { 0.022, 0.012 }, sides = 6, steps = 2, color = "#B7A894" } }

return figure.person { build = "male", outfit = "overalls", face = "Daring", hair = "Tousled",
  tones = { skin = "#D99E76", hair = "#9A8A78", eyes = "#5A7A9A" },
  colors = { top = "#D8C9AA", bottom = "#8A6A4A", trim = palette.wood_dark },
  extras = { Head = { cap, moustache }, Chest = bib, Thigh = apron_half() },
}
