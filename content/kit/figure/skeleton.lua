-- The joints that every person has, so that all of them can share one set of clips.

local skeleton = {
  hips = 0.72,      -- The height of the hips and
  ankle = 0.11,     -- of the ankles.
  stance = 0.085,   -- From the middle to each leg.
  thigh = 0.31,
  shin = 0.30,
  deck = 0.2,       -- The height of the soles on a hoverboard.
}

--- The jointed shapes of a person. `parts` may give shapes for Hips, Chest and Head, and for the right
--- Arm, Forearm, Hand, Thigh, Shin and Foot, which the left side mirrors. Each part is drawn
--- around its own joint, with the limbs hanging straight down.
function skeleton.wearing(parts)
  local function joint(side, name, at, below)
    return shape.joint(side .. name) { at = at, parts[name] or {}, below or {} }
  end
  local arm = joint("Right", "Arm", { 0.168, 0.305, 0 },
    joint("Right", "Forearm", { 0, -0.2, 0 }, joint("Right", "Hand", { 0, -0.215, 0 })))
  local leg = joint("Right", "Thigh", { skeleton.stance, 0, 0 },
    joint("Right", "Shin", { 0, -skeleton.thigh, 0 }, joint("Right", "Foot", { 0, -skeleton.shin, 0 })))

  return joint("", "Hips", { 0, skeleton.hips, 0 }, {
    joint("", "Chest", { 0, 0.1, 0 }, { joint("", "Head", { 0, 0.42, 0 }), shape.mirror { arm } }),
    shape.mirror { leg },
  })
end

return skeleton
