-- What the feet feel of the time machine's dais: a slope in place of its steps.
return shape.model { occlusion = 0, shape.lathe { { 4.1, 0 }, { 3.2, 0.24 }, sides = 16, color = palette.steel } }
