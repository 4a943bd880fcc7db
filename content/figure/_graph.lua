-- How the player and the townspeople move: the graph for the values of "Forward" at which the
-- gaits play, `paces.walk`, `paces.jog` and `paces.sprint`. A townsperson climbs onto the player's
-- seat while "Leader" is 1, rides there while "IsSit" is set, and climbs off while "Leader" is -1.
-- "Talk" gestures for as long as it is set, and the trigger "Wave" waves once.

return function(paces)
  local function clip(name, at) return { clip = "models/figure/skeleton/clips/" .. name, at = at } end

  local function state(name, behaviour) return { name = name, clips = { clip(name) }, behaviours = { behaviour } } end

  local function ends_at(share) return AnimationEndSMB { exitAnimation = share } end

  local function on(parameter) return { parameter = parameter } end
  local function off(parameter) return { parameter = parameter, equals = 0 } end

  local AT_REST = 0.03
  local moving, resting = { parameter = "Forward", above = AT_REST }, { parameter = "Forward", below = AT_REST }
  local ON_FOOT = { "Idle", "Move", "Crouch" }

  local transitions = {
    { to = "Faint", when = { on "Die" } },
    { from = { "Faint" }, to = "Idle", when = { off "Die" }, fade = 0.5 },

    { to = "PickUp", when = { on "Interact" }, fade = 0.1 },
    { from = { "PickUp" }, to = "Move", when = { moving }, exitTime = 0.75 },
    { from = { "PickUp" }, to = "Idle", exitTime = 0.85, fade = 0.25 },
    { from = ON_FOOT, to = "PutDown", when = { on "DropTrash" } },
    { from = { "PutDown" }, to = "Idle", exitTime = 1 },

    { from = ON_FOOT, to = "TakeTool", when = { on "Gun" }, fade = 0.1 },
    { from = { "TakeTool", "Strike" }, to = "Idle", when = { off "Gun" }, fade = 0.2 },
    { from = { "TakeTool" }, to = "Strike", exitTime = 1, fade = 0 },

    -- The climb ends on the seat, so the ride follows it without standing up in between.
    { from = { "Idle", "Move", "Sit" }, to = "ClimbOn", when = { { parameter = "Leader", above = 0.5 } }, fade = 0.15 },
    { from = { "ClimbOn" }, to = "Sit", when = { on "IsSit" }, fade = 0.2 },
    { from = { "Idle", "Move", "Sit" }, to = "ClimbOff", when = { { parameter = "Leader", below = -0.5 } }, fade = 0.15 },
    { from = { "ClimbOn", "ClimbOff" }, to = "Idle", when = { off "Leader" }, fade = 0.2 },

    { from = { "Idle", "Talk" }, to = "Wave", when = { on "Wave" }, fade = 0.15 },
    { from = { "Wave" }, to = "Idle", exitTime = 1, fade = 0.25 },
  }

  --- A state that lasts for as long as a parameter is set.
  local function while_set(parameter, name, from)
    table.insert(transitions, { from = from or ON_FOOT, to = name, when = { on(parameter) }, fade = 0.2 })
    table.insert(transitions, { from = { name }, to = "Idle", when = { off(parameter) }, fade = 0.2 })
  end

  while_set("IsSkate", "Ride")
  while_set("Building", "Hammer")
  while_set("Phone", "Phone")
  while_set("IsSit", "Sit")
  while_set("Talk", "Talk", { "Idle" })
  while_set("Crouch", "Crouch", { "Idle", "Move" })
  table.insert(transitions, { from = { "Idle", "Talk", "Wave" }, to = "Move", when = { moving }, fade = 0.08 })
  table.insert(transitions, { from = { "Move" }, to = "Idle", when = { resting }, fade = 0.25 })

  return AnimationGraph {
    parameters = { "Forward", "Right", "Leader", "Crouch", "Building", "BuildingType", "Gun", "Phone",
      "InteractHeight", "Die", "IsSit", "IsSkate", "Talk" },
    triggers = { "Interact", "DropTrash", "Wave" },
    states = {
      state "Idle",
      { name = "Move", blendBy = "Forward",
        clips = { clip("Stand", 0), clip("Walk", paces.walk), clip("Jog", paces.jog), clip("Sprint", paces.sprint) } },
      { name = "Crouch", blendBy = "Forward", clips = { clip("Crouch", 0), clip("Sneak", 1) } },
      { name = "Ride", blendBy = "Right", clips = { clip("RideLeft", -1), clip("Ride", 0), clip("RideRight", 1) } },
      { name = "Hammer", blendBy = "BuildingType", clips = { clip("Build", 0), clip("Craft", 1) } },
      { name = "PickUp", blendBy = "InteractHeight", behaviours = { ends_at(0.7) },
        clips = { clip("PickUpLow", 0.1), clip("PickUpLevel", 0.9), clip("PickUpHigh", 1.6) } },
      state("PutDown", ends_at(0.9)),
      state("TakeTool", ends_at(0.95)),
      state "Strike", state "Phone", state "Sit", state "ClimbOn", state "ClimbOff", state "Talk", state "Wave", state "Faint",
    },
    transitions = transitions,
  }
end
