-- The town as the story changes it: Ilya's call opens the road upriver, as he has gone up to the
-- Works ahead of the player and lifted the barrier. It stays open from then on.

--- The barrier is gone once the call has come, while it waits to be answered and afterwards.
local function open(state) return { State = state, OnChangeState = { call("RoadBlock", "SetActive", false) } } end

return node "RoadOpens" {
  QuestLogicObject { questData = "quests/chapters/works_call", logics = { open "Active", open "ReturnToNPC", open "Success" } },
}
