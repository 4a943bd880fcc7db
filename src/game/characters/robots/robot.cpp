/*
 * Runs a guard robot on two clocks: a twice-a-second scan records the player it sees in `target`,
 * and the frame update turns that record into the attention gauge. The states read the gauge to
 * decide on a chase and come back through `ChangeStateToMoveState`, which picks the charger, the
 * round or standing still. Conversations and outside orders use the same state changes. A registry
 * shared by the whole program, filled on creation and emptied on destruction, answers lookups by
 * name.
 */
#include "game/characters/robots/robot.h"

#include <algorithm>
#include <cmath>

#include "engine/base/fields/fields.h"
#include "engine/dialogue/conversation_trigger.h"
#include "engine/physics/capsule_mover.h"
#include "engine/physics/queries.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/characters/robots/attention_scale_view.h"
#include "game/characters/robots/point_path.h"
#include "game/characters/robots/robot_orders.h"
#include "game/characters/robots/states/charger_state.h"
#include "game/characters/robots/states/kick_player_state.h"
#include "game/characters/robots/states/move_state.h"
#include "game/characters/robots/states/move_to_player_state.h"
#include "game/characters/robots/states/search_player_state.h"
#include "game/core/items/item.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"

namespace characters::robots {

using engine::Ref;
using engine::Vector3;

namespace {

// Between scans the gauge works from a sighting up to this old.
constexpr double kScanSeconds = 0.5;
constexpr int kSightRays =
    3;  ///< Aimed at the player's feet, and at a third and two of their height.
constexpr float kSamePoint = 1e-5f;
constexpr float kDegreesPerRadian = 57.29578f;

// A span from `All` points into this vector, so it must not be held across the creation or
// destruction of a robot.
std::vector<Ref<Robot>>& Robots() {
  static std::vector<Ref<Robot>> robots;
  return robots;
}

/// The angle between two directions in degrees; 0 when either is too short to tell.
float AngleBetween(Vector3 from, Vector3 to) {
  const float lengths = glm::length(from) * glm::length(to);
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine of parallel directions just past 1, where `acos` gives NaN. NaN
  // fails the `>=` of the cone test, so without the clamp the result would no longer depend on the
  // angle.
  return std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
}

}  // namespace

ENGINE_REGISTER(Robot);

void Robot::Describe(engine::Fields<Robot>& fields) {
  fields.Required("data", &Robot::data);
  fields.Optional("movementData", &Robot::movementData);
  fields.Optional("points", &Robot::points);
  fields.Optional("chargePoint", &Robot::chargePoint);
  fields.Optional("playerMask", &Robot::playerMask);
  fields.Optional("obstacleMask", &Robot::obstacleMask);
  fields.Optional("attentionScaleView", &Robot::attentionScaleView);
  fields.Optional("pointKick", &Robot::pointKick);
  fields.Optional("cameraTargetView", &Robot::cameraTargetView);
  fields.Action("ChangeStateToMoveState",
                static_cast<void (Robot::*)()>(&Robot::ChangeStateToMoveState));
  fields.Action("ChangeStateToIdleState", &Robot::ChangeStateToIdleState);
  fields.Action("ChangeStateToChargerState", &Robot::ChangeStateToChargerState);
  fields.Action("ChangeStateToDieState", &Robot::ChangeStateToDieState);
}

void Robot::Validate(engine::Problems& problems) const {
  if (data && data->IsAggressive() && !pointKick) {
    problems.push_back("an aggressive robot needs a pointKick to put the player it catches");
  }
  if ((obstacleMask & engine::MaskOf(engine::kGroundLayer)) != 0) {
    problems.push_back(
        "the ground must stay out of obstacleMask, for the robot looks from its feet");
  }
}

std::span<const Ref<Robot>> Robot::All() { return Robots(); }

Ref<Robot> Robot::Find(std::string_view name) {
  for (const Ref<Robot>& robot : Robots()) {
    // Names need not be unique: the oldest robot with a matching one wins.
    if (robot && robot->GetNode().Name() == name) return robot;
  }
  return {};
}

// Its life

void Robot::OnCreate() {
  AgentController::OnCreate();
  characterController = GetComponent<engine::CapsuleMover>();
  trigger = GetComponent<engine::ConversationTrigger>();
  events = GetComponent<engine::ConversationEvents>();
  if (events) {
    events->onConversationStart.Add(this, &Robot::OnConversationStart);
    events->onConversationEnd.Add(this, &Robot::OnConversationEnd);
  }
  Robots().push_back(this);
  RegisterRobotOrders();
}

void Robot::InitState() {
  AddState<IdleState>(movementData);
  AddState<MoveState>(movementData);
  AddState<MoveToPlayerState>(movementData);
  AddState<SearchPlayerState>(movementData);
  AddState<KickPlayerState>(movementData);
  AddState<ChargerState>(movementData);
  AddState<DieState>(movementData);
  // A route without points still counts as one here, so such a robot enters `MoveState`, not
  // `IdleState`.
  if (HasRoute()) {
    ChangeState<MoveState>(MoveTransition(points));
  } else {
    ChangeState<IdleState>();
  }
}

void Robot::Start() {
  SetAttentionScale(0);
  if (trigger) {
    trigger->SetActor(&GetNode());
    trigger->SetConversant(&GetNode());
  }
}

void Robot::OnEnable() {
  // On the first enable the flag is still false, so the choice of the first state is left to
  // `InitState`.
  if (wasSwitchedOff) {
    // Switched off, its routines have stopped for good: it comes back as if new.
    wasSwitchedOff = false;
    // The old sighting goes before the state changes, so that the new state cannot act on it.
    // `isMoveCharger` is kept, so a robot switched off on its way to the charger sets out for it
    // again.
    ClearTarget();
    SetAttentionScale(0);
    ChangeStateToMoveState();
  }
  // A neutral robot never scans, so its `target` stays empty and it never gives chase.
  if (data && data->IsAggressive()) scanning = StartRoutine(Scanning());
}

void Robot::OnDisable() {
  wasSwitchedOff = true;
  scanning.Stop();
}

void Robot::OnDestroy() { std::erase(Robots(), Ref<Robot>(this)); }

bool Robot::HasRoute() const { return static_cast<bool>(points); }

// Attention

bool Robot::HasTarget() const { return target && target->playerController; }

void Robot::SetAttentionScale(float value) {
  const float size = data ? data->AttentionScaleSize() : 0;
  // The clamp lands the gauge exactly on its size, which the `==` in `AttentionScaleIsMax` relies
  // on: with a size of 10, 9.99 plus a frame of 0.02 is stored as 10, not 10.01. Without data the
  // size is 0 and the gauge stays at 0.
  attentionScale = std::clamp(value, 0.0f, size);
  if (attentionScaleView) attentionScaleView->UpdateView(attentionScale, size);
}

bool Robot::AttentionScaleIsMax() const {
  return HasTarget() && attentionScale == data->AttentionScaleSize();
}

void Robot::Update() {
  // Attention is settled before the base update, so what runs there sees this frame's gauge.
  if (data->IsAggressive()) UpdateAttention();
  AgentController::Update();
}

void Robot::UpdateAttention() {
  const bool isDead = static_cast<bool>(CurrentState().As<DieState>());
  if (!HasTarget() || isCharger || isDead) {
    SetAttentionScale(0);
    return;
  }
  if (const Ref<core::Item> pass = data->Pass()) {
    const Ref<player::PlayerInventory> inventory = target->playerController->Inventory();
    // The pass is checked each frame, not only at the scan, so picking one up ends even a full
    // gauge at once.
    if (inventory && inventory->IsContaince(pass->GetFastItem(1))) {
      SetAttentionScale(0);
      return;
    }
  }
  // A sighting in the cone fills the gauge in one step, while the spheres add elapsed seconds:
  // with a size of 10, a player in the near sphere is chased after ten seconds.
  switch (target->targetType) {
    case TargetType::View:
      SetAttentionScale(data->AttentionScaleSize());
      break;
    case TargetType::RadiusMin:
      SetAttentionScale(attentionScale + engine::DeltaTime());
      break;
    case TargetType::RadiusMax:
      // A crouching player at the edge of its senses neither draws nor loses its attention.
      if (!target->playerController->IsCrouch()) {
        SetAttentionScale(attentionScale + engine::DeltaTime());
      }
      break;
  }
}

engine::Routine Robot::Scanning() {
  while (true) {
    // Waiting comes first, so a robot just switched on is blind for half a second. The loop has no
    // end of its own; `OnDisable` stops it.
    co_await engine::Seconds(kScanSeconds);
    Scan();
  }
}

void Robot::Scan() {
  const Vector3 position = GetNode().Position();
  const engine::QueryFilter players{.layers = playerMask};
  // The order ranks the ways of noticing, as the first hit ends the scan. With the default reaches
  // of 7, 3 and 5, a visible player 2 units straight ahead is within all three tests but counts as
  // `View`. Each test overwrites `target`, so when the last one fails the old sighting is gone.
  const struct {
    float radius;
    TargetType type;
    bool isAngle;
  } tests[] = {
      {data->LengthView(), TargetType::View, true},
      {data->RadiusMinView(), TargetType::RadiusMin, false},
      {data->RadiusMaxView(), TargetType::RadiusMax, false},
  };
  for (const auto& test : tests) {
    target =
        GetTarget(engine::OverlapSphere(position, test.radius, players), test.type, test.isAngle);
    if (HasTarget()) return;
  }
}

std::optional<Target> Robot::GetTarget(const std::vector<Ref<engine::Collider>>& colliders,
                                       TargetType targetType, bool isAngle) const {
  const Vector3 position = GetNode().Position();
  const engine::QueryFilter obstacles{.layers = obstacleMask};
  for (const Ref<engine::Collider>& collider : colliders) {
    if (!collider) continue;
    // The collider may sit on a node below the player's own, hence the search upwards.
    const Ref<player::PlayerController> player =
        collider->GetNode().GetInParents<player::PlayerController>();
    if (!player) continue;
    const Vector3 playerPosition = player->GetNode().Position();

    if (isAngle) {
      const Vector3 offset = playerPosition - position;
      // A player on the very same spot has no direction; the zero vector makes `AngleBetween` give
      // 0, which counts as straight ahead.
      const Vector3 direction =
          glm::length(offset) <= kSamePoint ? Vector3() : glm::normalize(offset);
      // Half the opening lies to each side: with an `AngleView` of 30, a player 14 degrees off
      // passes and one 15 degrees off does not.
      if (AngleBetween(GetNode().Forward(), direction) >= data->AngleView() * 0.5f) continue;
    }

    const Ref<engine::CapsuleMover> capsule = player->CharacterController();
    const float height = capsule ? capsule->Height() : 0;
    for (int ray = 0; ray < kSightRays; ++ray) {
      // For a height of 1.8 the rays aim 0, 0.6 and 1.2 above the feet, so a player behind a low
      // obstacle can still be seen by the upper ones. One clear ray is enough. Without a capsule
      // all three aim at the feet.
      const Vector3 aim = playerPosition + engine::kUp * (static_cast<float>(ray) * height / 3.0f);
      const float distance = glm::distance(position, aim);
      const bool isSeen =
          distance <= kSamePoint ||
          !engine::CastRay({position, (aim - position) / distance}, distance, obstacles);
      if (isSeen) return Target{player, playerPosition, targetType};
    }
  }
  return std::nullopt;
}

// Orders

void Robot::ChangeStateToMoveState() {
  // The charger outranks the round, which is how a walk to it resumes after a chase or a
  // conversation. `ChargerState` clears the flag on arrival, so the call made when charging ends
  // falls through to the round.
  if (isMoveCharger) {
    ChangeState<ChargerState>(ChargerTransition(chargePoint, timeCharge));
  } else if (HasRoute()) {
    ChangeState<MoveState>(MoveTransition(points));
  } else {
    ChangeState<IdleState>();
  }
}

void Robot::ChangeStateToMoveState(Ref<PointPath> route) {
  // The new route also replaces the old one for later returns to duty. A pending charge is left
  // pending, and the next call without a route takes it up.
  points = route;
  ChangeState<MoveState>(MoveTransition(points));
}

void Robot::ChangeStateToIdleState() { ChangeState<IdleState>(); }

void Robot::ChangeStateToChargerState(float seconds) {
  // Both are stored, not just passed on, because an interrupted walk is started again from them
  // with the full time.
  timeCharge = seconds;
  isMoveCharger = true;
  ChangeState<ChargerState>(ChargerTransition(chargePoint, timeCharge));
}

void Robot::ChangeStateToDieState() { ChangeState<DieState>(); }

void Robot::ConversationStart(Ref<player::PlayerController> playerController) {
  if (trigger)
    trigger->StartConversation(playerController ? &playerController->GetNode() : nullptr);
}

void Robot::OnConversationStart(Ref<engine::Node>) { isDialogue = true; }

void Robot::OnConversationEnd(Ref<engine::Node>) {
  isDialogue = false;
  ChangeStateToMoveState();
}

}  // namespace characters::robots
