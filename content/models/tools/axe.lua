local parts = require "_parts"

return parts.tool {
  parts.handle(0.56),
  parts.blade { { -0.06, 0.43 }, { 0.06, 0.43 }, { 0.15, 0.37 }, { 0.165, 0.47 }, { 0.15, 0.57 }, { 0.06, 0.53 }, { -0.06, 0.53 },
    depth = 0.056, bevel = 0.012, color = palette.machine },
  parts.blade { { 0.13, 0.38 }, { 0.19, 0.34 }, { 0.22, 0.47 }, { 0.19, 0.6 }, { 0.13, 0.56 }, depth = 0.026, bevel = 0.01, color = palette.white },
}
