-- What the things that are gathered share: a body to walk round, and what is seen and heard of the work.

local parts = {}

--- Stops people, but not the camera.
function parts.solid(radius)
  return node "Solid" { layer = layers.ignore_rays,
    CapsuleCollider { radius = radius, height = 2 + 2 * radius, center = { 0, 0.6, 0 } },
    NavObstacle { shape = "Capsule", radius = radius, height = 2 },
  }
end

--- A node that plays the sound when it is told to.
function parts.voice(name, played)
  return node(name) { SoundSource { sound = played, range = 30 }, SoundHandler {} }
end

--- An emitter that gives one burst each time it is told to play.
function parts.burst(name, height, fields)
  fields.playsOnEnable, fields.rate = false, 0
  return node(name) { position = { 0, height, 0 }, ParticleEmitter(fields) }
end

--- `cut` is one of the materials in materials/chips, by default "flake".
function parts.chips(color, height, cut)
  return parts.burst("Chips", height, { materials = { "materials/chips/" .. (cut or "flake") }, burst = 24, boxSize = { 0.8, 0.2, 0.8 },
    spread = 80, speed = { 2.5, 4.5 }, gravity = 12, spin = 700, lifetime = { 0.45, 0.7 }, size = { 0.14, 0.3 }, fade = { 0, 0.2 },
    startColor = color })
end

function parts.dust()
  return parts.burst("Dust", 0.3, { materials = { "materials/smoke" }, burst = 10, boxSize = { 1, 0.2, 1 }, spread = 85,
    speed = { 1, 2 }, drag = 2, lifetime = { 0.7, 0.95 }, size = { 0.7, 1.1 }, growth = 1.8, startColor = "#E8DCC4B0" })
end

function parts.leaves(color, height, width)
  return parts.burst("FallingLeaves", height, { materials = { "materials/chips/leaf" }, burst = 14, boxSize = { width, 0.4, width },
    spread = 100, speed = { 0.3, 1 }, gravity = 3, flutter = 0.3, spin = 240, lifetime = { 0.7, 1 }, size = { 0.18, 0.28 }, startColor = color })
end

--- Green sparks that rise where the land has been relieved.
function parts.relief()
  return parts.burst("Relief", 0.3, { materials = { "materials/spark" }, burst = 26, boxSize = { 1.6, 0.3, 1.6 }, spread = 25,
    speed = { 1.2, 2.8 }, lifetime = { 0.6, 0.95 }, size = { 0.16, 0.34 }, startColor = "#8CFF6A" })
end

--- For `onHit`. The thing has nodes "Shaken" and "Chips".
function parts.hit(...) return { call("Shaken", "Shake"), call("Chips", "Play"), ... } end

--- For `onDeath`. The thing has nodes "Solid", "Dust" and "Voice".
function parts.death(...) return { call("Solid", "SetActive", false), call("Dust", "Play"), call("Voice", "Play"), ... } end

return parts
