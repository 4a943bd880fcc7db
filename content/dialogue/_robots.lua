-- The robots of the Works' yard: what each guard says when it catches the player, and the old
-- reception robot at the gate, who can send the patrol off to charge with `RobotCharge`. Lines are
-- keys of strings/Dialogue/robots.lua.

--- What a guard says as it catches the player; its trigger plays it with the player as the actor.
local function caught(guard, lines)
  local entries = { { id = 0, links = { 1 } } }
  for i, line in ipairs(lines) do
    local entry = { id = i, line = line[1], speaker = line[2], links = i < #lines and { i + 1 } or nil }
    table.insert(entries, entry)
  end
  return { title = guard .. "Caught", actor = "Player", conversant = "GuardRobot", entries = entries }
end

local conversations = {
  caught("GuardPatrol", { { "PatrolHalt" }, { "PatrolNoPass" }, { "CaughtSorry", "Player" }, { "PatrolEscort" } }),
  caught("GuardPost", { { "PostDenied" }, { "PostComeBack" }, { "CaughtSorry", "Player" } }),
  caught("GuardLoading", { { "LoadingStandClear" }, { "LoadingEscort" } }),
  caught("GuardCrane", { { "LoadingStandClear" }, { "LoadingEscort" } }),

  -- The reception robot by the gate: a greeting, then what the player asks, as often as they like.
  { title = "GateRobotTalk", actor = "Player", conversant = "GateRobot", entries = {
    { id = 0, links = { 1 } },
    { id = 1, line = "GateHello", links = { 2, 3, 4 } },
    { id = 2, speaker = "Player", line = "GateAskWayIn", links = { 5 } },
    { id = 3, speaker = "Player", line = "GateAskBreak", links = { 6 } },
    { id = 4, speaker = "Player", line = "GateBye", links = { 8 } },
    { id = 5, line = "GateBlindSpots", links = { 2, 3, 4 } },
    { id = 6, line = "GateSendsToCharge", script = "RobotCharge('GuardPatrol', 45)", links = { 7 } },
    { id = 7, line = "GateChargeWhile", links = { 2, 3, 4 } },
    { id = 8, line = "GateGoodbye" },
  } },
}

return {
  actors = { { name = "GuardRobot", portrait = "icons/people/guard_robot" }, { name = "GateRobot", portrait = "icons/people/gate_robot" } },
  conversations = conversations,
}
