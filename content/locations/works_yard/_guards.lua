-- The guard robots before the hall, under one node "Guards", which the story keeps off until the
-- guards wake. GuardPatrol walks the level strip in front of the facade, GuardPost stands watch
-- east of the gate, looking across the way up to it from the south, and GuardLoading goes about the
-- loading yard and minds nobody, nor does GuardCrane, which stands in its corner without a round. The blind spot is the facade's west end: a player who waits by
-- the crates there until the patrol has passed, and keeps low along the wall, reaches the gate
-- unseen, while the way straight up from the south is in the post's sight. Whoever is caught is put
-- down by the road, out of every guard's reach. Beside the gate, the old reception robot talks,
-- and can send the patrol off to charge.
--
-- Everything stands on the yard's level ground at y = 0, since a guard has no downward push.

local places = require "_places"

local gate, patrol, loading = places.hall_gate, places.patrol, places.loading_yard

--- A place { x, z } as a position on the level ground.
local function at(x, z) return { x, 0, z } end

--- The sign above a guard: a gauge that fills while it notices the player, and the alarm.
local function sign()
  return node "Sign" { position = { 0, 2.35, 0 }, RotateToCamera {},
    ui.world_canvas "Gauge" { size = { 110, 80 },
      AttentionScaleView { attentionView = ref "Attention", attentionFill = ref "Attention/Fill", moveView = ref "Alarm" },
      ui.bar "Attention" { at = "center", size = { 100, 26 }, color = "gold", amount = 0, FadeGroup { alpha = 0 } },
      ui.box "Alarm" { at = "center", size = { 64, 64 }, FadeGroup { alpha = 0 },
        ui.icon "Disc" { at = "fill", sprite = "ui/frames/circle", color = "red" },
        ui.icon "Mark" { at = "fill", margin = 12, glyph = "alert", color = "white" },
      },
    },
  }
end

--- A guard robot `name` of `data`, standing at `spot` { x, z } and turned to `turn`; `route` names
--- its PointPath, or is nil for one that only stands.
local function guard(name, o)
  return model "models/robots/guard" { name = name, layer = layers.character,
    position = at(o.spot[1], o.spot[2]), rotation = { 0, o.turn, 0 },
    Body { isKinematic = true },
    CapsuleMover { radius = 0.45, height = 1.7, center = { 0, 0.85, 0 } },
    Animator { graph = "robots/graph" },
    AnimationController {},
    ConversationTrigger { title = name .. "Caught" },
    ConversationEvents {},
    Robot {
      data = o.data,
      movementData = { speed = o.speed or 1.6, runSpeed = 3.6, hoverSpeed = 0, crouchSpeed = 0, rotationSpeed = 5 },
      points = o.route and ref(o.route) or nil,
      chargePoint = ref(name .. "Charge"), pointKick = ref(name .. "Kick"),
      playerMask = layers.mask(layers.player), obstacleMask = layers.mask(layers.default),
      attentionScaleView = ref "Gauge", cameraTargetView = ref "ViewPoint",
    },
    sign(),
    node "ViewPoint" { position = { -0.7, 1.3, 2.6 }, rotation = { 0, 180, 0 } },
  }
end

--- A route of waypoints { x, z, wait }, as a PointPath under `name`.
local function route(name, waypoints)
  local points, nodes = {}, {}
  for i, waypoint in ipairs(waypoints) do
    local point = name .. "Point" .. i
    points[i] = ref(point)
    nodes[i] = node(point) { position = at(waypoint[1], waypoint[2]), Point { timeWait = waypoint[3] or 0, randomRotate = waypoint[4] or false } }
  end
  return node(name) { PointPath { points = points }, nodes }
end

--- A charger facing `turn`, and the spot in front of it where `name` charges, facing it.
local function charger(name, x, z, turn)
  local ahead = curve.around(turn, 0.95)
  return {
    model "models/robots/charger" { name = name .. "Charger", position = at(x, z), rotation = { 0, turn, 0 },
      BoxCollider { size = { 0.9, 1.4, 0.6 }, center = { 0, 0.7, -0.1 } } },
    node(name .. "Charge") { position = at(x + ahead[1], z + ahead[3]), rotation = { 0, turn + 180, 0 } },
  }
end

--- Cover: crates stacked against the facade's west end, and a few barrels.
local function crates(x, z, turn)
  return {
    model "models/props/crate" { position = at(x, z), rotation = { 0, turn, 0 }, BoxCollider { size = { 0.7, 0.7, 0.7 }, center = { 0, 0.35, 0 } } },
    model "models/props/crate" { position = at(x + 0.8, z + 0.1), rotation = { 0, turn + 20, 0 }, BoxCollider { size = { 0.7, 0.7, 0.7 }, center = { 0, 0.35, 0 } } },
    model "models/props/crate" { position = { x + 0.4, 0.71, z + 0.05 }, rotation = { 0, turn + 45, 0 }, BoxCollider { size = { 0.7, 0.7, 0.7 }, center = { 0, 0.35, 0 } } },
  }
end

local row_z = patrol.at[2] + 2.5
local west, east = patrol.at[1] - 11, patrol.at[1] + 11

local guards = node "Guards" {
  route("PatrolRoute", { { west, row_z, 2 }, { gate.at[1], row_z, 0 }, { east, row_z, 2 }, { gate.at[1], row_z, 0 } }),
  route("PostRoute", {}),
  route("LoadingRoute", {
    { loading.at[1] - 3.5, loading.at[2] - 3, 1.5 }, { loading.at[1] + 3, loading.at[2] - 3, 1.5, true },
    { loading.at[1] + 3, loading.at[2] + 3, 1.5 }, { loading.at[1] - 3.5, loading.at[2] + 3, 1.5, true },
  }),

  guard("GuardPatrol", { data = "robots/aggressive", spot = { west + 2, row_z }, turn = 90, route = "PatrolRoute" }),
  guard("GuardPost", { data = "robots/aggressive", spot = { gate.at[1] + 5, gate.at[2] - 2 }, turn = 215, route = "PostRoute" }),
  guard("GuardLoading", { data = "robots/neutral", spot = { loading.at[1] - 3.5, loading.at[2] }, turn = 90, speed = 1.2, route = "LoadingRoute" }),
  -- An old one that has no round left: it stands in the loading yard's far corner and minds nobody.
  guard("GuardCrane", { data = "robots/neutral", spot = { loading.at[1] + 5, loading.at[2] + 5 }, turn = 225 }),

  charger("GuardPatrol", west, gate.at[2] - 1.2, 180),
  charger("GuardPost", gate.at[1] + 7.5, gate.at[2] - 1.2, 180),
  charger("GuardLoading", loading.at[1] + 1.5, loading.at[2] - 8.5, 0),
  charger("GuardCrane", loading.at[1] + 6.5, loading.at[2] + 2, 270),

  -- By the road, where the way up to the yard begins: out of every guard's sight and spheres.
  node "GuardPatrolKick" { position = at(-25, -4), rotation = { 0, 90, 0 } },
  node "GuardPostKick" { position = at(-25, -6), rotation = { 0, 90, 0 } },
  node "GuardLoadingKick" { position = at(-25, -8), rotation = { 0, 90, 0 } },
  node "GuardCraneKick" { position = at(-25, -10), rotation = { 0, 90, 0 } },

  node "Cover" { StaticBatch {}, crates(west + 2.5, gate.at[2] - 4.2, 10), crates(-3.2, 8.6, 200) },
}

local gate_robot = location.object("STATIC_SCENE_60",
  model "models/robots/gate_keeper" { name = "GateRobot", position = at(gate.at[1] - 5.2, gate.at[2] - 1.6), rotation = { 0, 150, 0 },
    RobotNPC { objectKey = "STATIC_SCENE", interactiveSprite = "icons/actions/talk", cameraTargetView = ref "ViewPoint", randiusView = 2, randiusViewIsInteract = true },
    CapsuleCollider { radius = 0.35, height = 1.5, center = { 0, 0.75, 0 } },
    ClipPlayer { clip = "models/robots/gate_keeper/clips/Idle" },
    ConversationTrigger { title = "GateRobotTalk" },
    ConversationEvents {},
    node "ViewPoint" { position = { -0.3, 1.05, 3.1 }, rotation = { 0, 180, 0 } },
  })

return { guards, gate_robot }
