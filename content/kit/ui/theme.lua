-- The colours and measures that the screen kit and its art share.
local theme = {
  color = {
    cream = "#FFF6E3", sand = "#F0DFBB", tan = "#D9BF92", wood = "#A9744A",
    text = "#4A3728", faint = "#8F775C", white = "#FFFFFF", clear = "#00000000",
    green = "#5DAE4B", red = "#D9534F", gold = "#F2B84B", blue = "#4FB8D6",
  },

  -- A button's face from top to bottom, the lip under it, its rim, and what is written on it.
  tones = {
    main = { top = "#86D065", bottom = "#55A845", lip = "#3E8637", rim = "#2F682D", ink = "#FFFFFF" },
    refusal = { top = "#F08070", bottom = "#D64F4B", lip = "#A93A3A", rim = "#862E30", ink = "#FFFFFF" },
    gold = { top = "#FFDC7E", bottom = "#F2B040", lip = "#CC8828", rim = "#9A6420", ink = "#4A3728" },
    plain = { top = "#FFFCF2", bottom = "#F7E6C2", lip = "#D6B784", rim = "#A9845A", ink = "#4A3728" },
  },

  -- How far the lip and shadow of a sprite reach beyond the widget's rectangle.
  overhang = { panel = 40, card = 12, button = 20 },
  touch = 88, -- The smallest thing that a finger should have to hit.
}

--- A colour of the theme by its name, or any "#RRGGBB".
function theme.paint(name) return theme.color[name] or name end

return theme
