-- A dead, thorny weed.

return shape.model { occlusion = 0, shadows = false, color = { "#4E4234", "#93805A" },
  shape.scatter { count = 5, radius = 0.16, vary = 0.35, function(_, roll)
    local knee = { 0, 0.42, roll(0.08, 0.2) }
    return shape.group {
      shape.tube { { 0, -0.1, 0 }, knee, { roll(0.15), 0.85, 0.3 }, radius = { 0.04, 0 }, sides = 3 },
      shape.tube { knee, { roll(0.25), 0.55, 0.5 }, radius = { 0.025, 0 }, sides = 3 },
    }
  end },
}
