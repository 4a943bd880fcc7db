-- The yard as the story changes it. Hacking the hall's sick terminal woke the Works' old guards:
-- they stand still and dark until Ilya's warning about them (quests/chapters/works_guards) begins,
-- and keep their rounds from then on. In the gate's mouth, the zone that counts the player in past
-- them; one who is caught is put down out of its reach, and comes again.
local places = require "_places"

local story = {}

--- The guards are on once the quest has begun, and stay on.
local function guards(state, on) return { State = state, OnChangeState = { call("Guards", "SetActive", on) } } end

story.guards = node "GuardsWake" {
  -- At once, so that the guards never stir while the yard is loading.
  QuestLogicObject { questData = "quests/chapters/works_guards", startOnAwake = true,
    logics = { guards("Unassigned", false), guards("Active", true), guards("ReturnToNPC", true), guards("Success", true) } },
}

local gate = places.hall_gate
--- Across the gate's mouth, a little in front of the way into the hall, so that nobody goes in
--- without passing through it, and one who comes out stands clear of it.
local GATE_REACH = { 0, -1.4 }

-- Its global id names it in quests/chapters.lua, where the visit counts. A static object, so that
-- it joins a yard that a save has known without it.
story.gate = location.object("STATIC_SCENE_51", node "GateReached" {
  position = { gate.at[1] + GATE_REACH[1], 0, gate.at[2] + GATE_REACH[2] },
  InteractiveTrigger { objectKey = "STATIC_SCENE", randiusView = 2, generateNavMeshObstacle = false },
})

return story
