/*
 * Runs one endless routine that waits for the level, pauses while the character is idle, orders a
 * walk to the next spot, watches it, and may start a gesture on arrival. Orders go through the
 * `NPCController`, whose state changes come back to `OnChangeState`. Three flags link the two:
 * `isIssuing` hides the routine's own orders from that handler, `isStrolling` is cleared by it
 * when the walk ends, and `isInterrupted` tells the routine to look for home again.
 */
#include "game/characters/movement/idle_routine.h"

#include "engine/animation/animator.h"
#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "game/characters/movement/npc_controller.h"
#include "game/characters/movement/states/move_state.h"
#include "game/characters/npc.h"
#include "game/core/agents/animation_controller.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"
#include "game/world/locations/level_manager.h"
#include "game/world/locations/location_data.h"

namespace characters {
namespace {

using world::LevelManager;

constexpr double kSettling = 1;  ///< Seconds after the level loads, for restored orders to begin.
constexpr float kHomeReach = 6;  ///< Farther than this from its authored place, it is elsewhere.
constexpr float kGreetingReach = 2.5f;  ///< A player this near is waited for, not walked from.
constexpr float kStrollLimit = 20;  ///< Seconds, after which a spot that cannot be reached is left.
constexpr float kWaveShare = 0.4f;  ///< Of the gestures.
constexpr int kTalk = engine::Animator::Hash("Talk");
constexpr int kWave = engine::Animator::Hash("Wave");

}  // namespace

ENGINE_REGISTER(IdleRoutine);

void IdleRoutine::Describe(engine::Fields<IdleRoutine>& fields) {
  fields.Optional("spots", &IdleRoutine::spots);
  fields.Optional("pauseMin", &IdleRoutine::pauseMin).Within(0);
  fields.Optional("pauseMax", &IdleRoutine::pauseMax).Within(0);
  fields.Optional("gestureChance", &IdleRoutine::gestureChance).Within(0, 1);
  fields.Optional("talkTime", &IdleRoutine::talkTime).Within(0);
}

void IdleRoutine::Spot::Describe(engine::Fields<Spot>& fields) {
  fields.Required("offset", &Spot::offset);
  fields.Optional("yaw", &Spot::yaw);
}

void IdleRoutine::Start() {
  controller = GetComponent<NPCController>();
  // Past this check the routine can rely on the controller and on at least one spot.
  if (!controller || spots.empty()) return;
  controller->OnChangeState.Add(this, [this](core::AbstractState&) { OnChangeState(); });
  StartRoutine(Stroll());
}

void IdleRoutine::OnChangeState() {
  if (isIssuing) return;
  // Its own walk ends by going idle; any other change is someone else's doing.
  const bool isArrival = isStrolling && controller->CurrentState().As<MoveState>();
  // Cleared only after `isArrival` has read it. A change to `MoveToPlayerState` during a walk is
  // no arrival, so it counts as an interruption.
  isStrolling = false;
  if (!isArrival) isInterrupted = true;
}

bool IdleRoutine::IsIdle() const {
  const engine::Ref<NPC> npc = controller->GetNPC();
  if (!npc || npc->IsDialogue() || npc->FollowToPlayer() || npc->SitOnPlayer()) return false;
  // `MoveState` is the resting state here: the controller enters it at the start and when a walk
  // is called off.
  return !IsPlayerNear() && static_cast<bool>(controller->CurrentState().As<MoveState>());
}

bool IdleRoutine::IsPlayerNear() const {
  const engine::Ref<player::PlayerController> player = player::PlayerManager::GetPlayerController();
  return player &&
         glm::distance(player->GetNode().Position(), GetNode().Position()) < kGreetingReach;
}

engine::Vector3 IdleRoutine::FindHome() const {
  const engine::Vector3 here = GetNode().Position();
  const engine::Ref<world::LocationData> level = LevelManager::CurrentLevel();
  const engine::Ref<NPC> npc = controller->GetNPC();
  if (!level || !npc) return here;
  for (const core::NPCObject& record : level->NpcOnScene()) {
    if (record.GlobalID != npc->GlobalID()) continue;
    // A record 10 units away is out of reach, so the present place becomes home.
    return glm::distance(record.Position, here) <= kHomeReach ? record.Position : here;
  }
  return here;
}

engine::Routine IdleRoutine::Stroll() {
  while (!LevelManager::IsLoad()) co_await engine::NextFrame();
  co_await engine::Seconds(kSettling);
  engine::Vector3 home = FindHome();
  std::size_t next = 0;

  for (;;) {
    // The inner maximum keeps the range in order: 4 and 2 give a pause of 4.
    const float pause = engine::RandomRange(pauseMin, std::max(pauseMin, pauseMax));
    for (float idle = 0; idle < pause;) {
      co_await engine::NextFrame();
      // Any frame that is not idle starts the count again, so the pause has to be unbroken.
      idle = IsIdle() ? idle + engine::DeltaTime() : 0;
    }
    // After an order of someone else's, home is wherever that has left the character.
    if (std::exchange(isInterrupted, false)) home = FindHome();

    const Spot& spot = spots[next];
    // Wraps round, so three spots are visited as 0, 1, 2, 0, and a single one again and again.
    next = (next + 1) % spots.size();
    isIssuing = true;
    controller->MoveTo(LevelManager::LevelID(), home + spot.offset, {0, spot.yaw, 0});
    isIssuing = false;
    isStrolling = true;

    // It stops to greet a player who comes up to it.
    for (float walked = 0; isStrolling && walked < kStrollLimit && !IsPlayerNear();
         walked += engine::DeltaTime()) {
      co_await engine::NextFrame();
    }
    // Still strolling means that time ran out or the player came near, so the walk is called off.
    // An arrival or an outside order has cleared the flag already.
    if (isStrolling) {
      isIssuing = true;
      controller->MoveState();
      isIssuing = false;
      isStrolling = false;
    } else if (!isInterrupted && engine::RandomRange(0.0f, 1.0f) < gestureChance) {
      // Runs beside this loop, so the talk takes its time out of the next pause.
      StartRoutine(Gesture());
    }
  }
}

engine::Routine IdleRoutine::Gesture() {
  const auto animation = GetComponent<core::AnimationController>();
  if (!animation) co_return;
  // With the default chance of 0.35, an arrival ends in a wave 0.35 * 0.4 = 14% of the time and in
  // talk 21%.
  if (engine::RandomRange(0.0f, 1.0f) < kWaveShare) {
    animation->SetTrigger(kWave);
    co_return;
  }
  animation->SetBool(kTalk, true);
  co_await engine::Seconds(talkTime);
  animation->SetBool(kTalk, false);
}

}  // namespace characters
