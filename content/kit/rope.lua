-- Ropes that stir in the air.
--
--   rope.strung "Bunting" { from = { 0, 4, 0 }, to = { 8, 4, 2 }, sag = 0.8, step = 0.5, section = function(i) ... end }
--   rope.hanging "Hoist" { from = { 0, 6, 0 }, to = { 0, 2, 0 }, step = 0.5, section = function(i, count) ... end }
--
-- `section` gives the node of each link, and `stir` is how far the air moves them (0.12).

local rope = {}

local function build(name, given, is_tied_at_both_ends)
  local count = math.floor(curve.distance(given.from, given.to) / given.step) + 1
  local stir, sections, refs = given.stir or 0.12, {}, {}

  local function point(share)
    local spot = curve.between(given.from, given.to, share)
    spot[2] = spot[2] - (given.sag or 0) * 4 * share * (1 - share)
    return spot
  end

  for i = 1, count do
    local share = (i - 1) / (count - 1)
    sections[i] = given.section(i, count) { name = "Section" .. i, position = point(share), RopeSection {},
      rotation = is_tied_at_both_ends and curve.aim(point(share - 0.01), point(share + 0.01)) or nil }
    refs[i] = ref("Section" .. i)
  end

  return node(name) {
    Rope { stiffness = 0.02, damping = 0.9, ropeSections = refs,
      jointFirst = ref "FirstJoint", jointLast = is_tied_at_both_ends and ref "LastJoint" or nil },
    node "FirstJoint" { position = given.from },
    is_tied_at_both_ends and node "LastJoint" { position = given.to },
    -- The sections' rest goes round a small circle without turning.
    node "Breeze" { position = { -stir, 0, 0 },
      ObjectRotationWithoutChild { axis = { 0, 1, 0 }, speed = 110, child = ref "Sections" },
      node "Sections" { position = { stir, 0, 0 }, sections },
    },
  }
end

function rope.strung(name)
  return function(given) return build(name, given, true) end
end

function rope.hanging(name)
  return function(given) return build(name, given, false) end
end

return rope
