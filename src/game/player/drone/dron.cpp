/*
 * Runs a companion that flies free of the player and points out the way to one tracked thing,
 * either `target` or `buildZone`; the OnShow overloads set one and clear the other. Update first
 * settles whether it is awake, then runs the base class, then refreshes the path and decides
 * whether the line shows. The path is measured from `parent`, while the line starts at the drone.
 * A conversation puts it into the idle state, and the end of one sets it moving, stores the
 * dialogue's state and works out nature quests if a talk asked for them.
 */
#include "game/player/drone/dron.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/dialogue/conversation_trigger.h"
#include "engine/dialogue/database.h"
#include "engine/dialogue/dialogue.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/characters/movement/ai_path.h"
#include "game/core/event_bus.h"
#include "game/core/items/item.h"
#include "game/core/items/item_manager.h"
#include "game/core/items/items_data.h"
#include "game/core/save/data.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/garden/mini_gardended_object.h"
#include "game/objects/grid/build_collider.h"
#include "game/player/drone/nature_quests.h"
#include "game/player/drone/states/garden_state.h"
#include "game/player/drone/states/idle_move_around_state.h"
#include "game/player/drone/states/idle_move_objects_state.h"
#include "game/player/drone/states/idle_state.h"
#include "game/player/drone/states/move_around_target_state.h"
#include "game/player/drone/states/move_state.h"
#include "game/player/input/input_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quests_manager.h"
#include "game/session/save_manager.h"

namespace player {

using engine::Ref;
using engine::Vector3;

namespace {

constexpr float kLargestRadius = 1.75f;   ///< Of a tracked building.
constexpr float kLineShowsBeyond = 1.7f;  ///< Units past the target's size.
constexpr float kSecondsBetweenPaths = 0.2f;
constexpr float kWaypointReached = 1.5f;
constexpr int kMostLinePoints = 10;
/// The line stops once the squares of its stretches add up to this, in square units.
constexpr float kLineSquaredLength = 200;
constexpr Vector3 kLineLift{0, 1, 0};
constexpr int kWaterPerDryGarden = 4;
/// Its talk of the full bag, which it always has; it speaks as the conversant there.
constexpr std::string_view kOwnTalk = "Dron";

}  // namespace

ENGINE_REGISTER(Dron);

void Dron::Describe(engine::Fields<Dron>& fields) {
  fields.Optional("pointsNearPlayer", &Dron::pointsNearPlayer);
  fields.Required("linePath", &Dron::linePath);
  fields.Optional("offsetPoint", &Dron::offsetPoint);
  fields.Optional("speedMovement", &Dron::speedMovement);
  fields.Optional("speedRotation", &Dron::speedRotation);
  fields.Optional("cameraTargetView", &Dron::cameraTargetView);
  fields.Optional("radius", &Dron::radius);
  fields.Optional("timeUpdatePath", &Dron::timeUpdatePath);
  fields.Optional("body", &Dron::body);
  fields.Optional("meetingQuest", &Dron::meetingQuest);
  fields.Optional("meetingConversation", &Dron::meetingConversation);
}

void Dron::OnCreate() {
  AgentController::OnCreate();
  core::EventBus::Subscribe(this);
  // The parent must be read before the node lets go of it. It is needed later as the start of the
  // path and as the partner in conversations.
  parent = GetNode().Parent();
  GetNode().SetParent(nullptr);
  conversationTrigger = GetComponent<engine::ConversationTrigger>();
  conversationEvents = GetComponent<engine::ConversationEvents>();
  if (conversationEvents) {
    conversationEvents->onConversationStart.Add(this, &Dron::OnConversationStart);
    conversationEvents->onConversationEnd.Add(this, &Dron::OnConversationEnd);
  }
  // Sleep begins here and nowhere else, and only with a `meetingQuest` set. Update relies on that
  // when it asks the quest without checking for none.
  SetAwake(!meetingQuest || meetingQuest->IsSuccess());
}

void Dron::InitState() {
  AddState<drone::IdleState>();
  AddState<drone::MoveState>();
  AddState<drone::IdleMoveAroundState>();
  AddState<drone::IdleMoveObjectsState>();
  AddState<drone::MoveAroundTargetState>();
  AddState<drone::GardenState>();
  ChangeState<drone::MoveState>();
}

void Dron::Start() { UpdatePoint(); }

void Dron::OnDestroy() { core::EventBus::Unsubscribe(this); }

void Dron::SetAwake(bool value) {
  isAwake = value;
  if (body) body->SetActive(value);
  // Update returns early during sleep and so would not hide the line itself.
  if (!value && linePath) linePath->GetNode().SetActive(false);
}

// The stored target survives sleep and is merely withheld, so something shown to a sleeping drone
// is tracked once it wakes.
Ref<engine::Node> Dron::Target() const { return isAwake ? target : nullptr; }

Ref<objects::BuildZone> Dron::GetBuildZone() const { return isAwake ? buildZone : nullptr; }

void Dron::Update() {
  if (!isAwake) {
    if (!meetingQuest->IsSuccess()) return;
    // It keeps to the player while it sleeps, so that it wakes at their side.
    if (currentPoint) GetNode().SetPosition(currentPoint->Position());
    // After waking, the rest of the update runs in the same frame.
    SetAwake(true);
    StartRoutine(Meet());
  }

  AgentController::Update();
  if (!parent) return;
  bool isVisible = false;
  if (target) {
    const float distance = glm::distance(target->Position(), parent->Position());
    UpdatePath(target);
    // The distance is the player's, in a straight line. With a radius of 1, the line shows beyond
    // 2.7 units.
    isVisible = distance - radius > kLineShowsBeyond;
  } else if (buildZone) {
    const bool isInside = buildZone->ZoneContains(parent->Position());
    UpdatePath(&buildZone->GetNode());
    isVisible = !isInside;
  }
  const Ref<core::AbstractState> state = CurrentState();
  // In the other states the line stays hidden, though the path above is still refreshed.
  if (isVisible && (state.As<drone::IdleState>() || state.As<drone::MoveState>())) {
    UpdateLineRender();
  } else {
    isVisible = false;
  }
  linePath->GetNode().SetActive(isVisible);
}

engine::Routine Dron::Meet() {
  if (meetingConversation.empty()) co_return;
  co_await engine::Until([] { return !engine::GetDialogue().IsConversationActive(); });
  StartConversation(meetingConversation);
}

Vector3 Dron::DirectionPath() const {
  // A direction takes two points. It is that of the first stretch, however far the player has
  // since moved along the path.
  if (path.size() < 2) return {};
  return engine::Normalized(path[1] - path[0]);
}

void Dron::UpdatePath(Ref<engine::Node> destination) {
  if (!destination) return;
  // The clock runs only while there is a destination. Its default of 2 is already past the
  // interval, so the first call asks for a path at once.
  timeUpdatePath += engine::DeltaTime();
  if (timeUpdatePath >= kSecondsBetweenPaths) {
    path = characters::AIPath::GetSmoothPath(parent->Position(), destination->Position());
    timeUpdatePath = 0;
    // The index belongs to the old path. Kept, it could lie past the end of a shorter new one.
    currentPathIndex = 0;
  }
  if (path.empty()) return;
  // The index is zero after a refresh and grows only while a later point exists, so it stays
  // within a path that is not empty. It moves on by at most one point a call.
  if (glm::distance(path[currentPathIndex], parent->Position()) < kWaypointReached &&
      currentPathIndex < std::ssize(path) - 1) {
    ++currentPathIndex;
  }
}

void Dron::UpdateLineRender() {
  // The offset is given in the drone's own axes, so it is rotated before it is added to the
  // position.
  linePath->SetPoints(LinePoints(GetNode().Position() + GetNode().Rotation() * offsetPoint, path));
}

std::vector<Vector3> Dron::LinePoints(Vector3 start, const std::vector<Vector3>& path) {
  const int count = std::min<int>(std::ssize(path), kMostLinePoints);
  std::vector<Vector3> points{start};
  float squaredSum = 0;
  // The path's first point is left out, since `start` takes its place. An empty path gives `start`
  // alone.
  for (int index = 1; index < count; ++index) {
    const Vector3 from = path[index - 1], to = path[index];
    const float squared = glm::dot(to - from, to - from);
    // Squares are added, not lengths, so long stretches use up the limit sooner: one of 12 units
    // counts 144, while two of 6 count 72 together.
    squaredSum += squared;
    if (squaredSum < kLineSquaredLength) {
      points.push_back(to + kLineLift);
      continue;
    }
    const float length = std::sqrt(std::min(squaredSum - squared + kLineSquaredLength, squared));
    points.push_back(from + engine::Normalized(to - from) * length + kLineLift);
    break;
  }
  return points;
}

void Dron::OnShow(Ref<engine::Node> value) {
  // The size falls back to 1 before anything else, so that the last target's footprint doesn't
  // linger on a target without one. A null value thereby clears the tracking altogether.
  radius = 1;
  target = value;
  buildZone = nullptr;
  if (!value) return;
  if (const Ref<objects::BuildCollider> footprint = value->Get<objects::BuildCollider>()) {
    // A footprint of 3 counts as 1.75, which makes the line show beyond 3.45 units.
    radius = std::min(footprint->Radius(), kLargestRadius);
  }
}

void Dron::OnShow(Ref<objects::BuildZone> value) {
  radius = 1;
  target = nullptr;
  buildZone = value;
}

void Dron::OnHide() {
  target = nullptr;
  buildZone = nullptr;
  radius = 1;
  linePath->GetNode().SetActive(false);
}

void Dron::StartConversation(const std::string& title) {
  if (!conversationTrigger) return;
  conversationTrigger->SetTitle(title);
  conversationTrigger->StartConversation(parent);
}

void Dron::StartCheckNatureStatus() {
  // The flag is raised before the talk starts, so that OnConversationEnd finds it however short
  // the talk is.
  isNeedCalculateNature = true;
  StartConversation("DronNature");
}

void Dron::StartCheckGardenNatureStatus() {
  isNeedCalculateNature = true;
  StartConversation("DronNatureGarden");
}

std::string Dron::ConversantName() const {
  const engine::DialogueDatabase* database = engine::GetDialogue().Database();
  const engine::DialogueConversation* talk =
      database ? database->FindConversation(kOwnTalk) : nullptr;
  return talk ? talk->conversant : "";
}

void Dron::StartBuildContainer() {
  // The variable is set before the talk starts, so that its first lines can already depend on it.
  engine::GetDialogue().SetVariable("DronBuildContainer", engine::Value(true));
  StartConversation(std::string(kOwnTalk));
}

void Dron::StartFindWater() {
  StartConversation("DronGardenWater");
  const auto dry = std::ranges::count_if(
      objects::InteractiveObject::AllOf<objects::MiniGardendedObject>(),
      [](const Ref<objects::MiniGardendedObject>& garden) { return garden->WaterCount() <= 0; });
  const Ref<core::Item> water = core::ItemManager::Items()->GetItemWater();
  // Three dry gardens ask for 12 units of water. Unlike the nature quests, this one is added
  // straight away and doesn't wait for the talk to end.
  quests::QuestsManager::AddNewFindItemsQuest(
      "FindWater", "", {water->GetFastItem(static_cast<int>(kWaterPerDryGarden * dry))}, "");
}

void Dron::CalculateNatureQuests() {
  // This can also be called directly in the middle of a talk. Lowering the flag keeps the end of
  // that talk from calculating a second time.
  isNeedCalculateNature = false;
  NatureQuests::Calculate();
}

void Dron::StartGardenState(Vector3 point) {
  ChangeState<drone::GardenState>(drone::GardenTransition(point));
}

void Dron::StopGardenState() { ChangeState<drone::MoveState>(); }

void Dron::UpdatePoint() {
  // Without hover points `currentPoint` stays as it was, possibly none, which is why Update checks
  // it before use.
  if (pointsNearPlayer.empty()) return;
  currentPoint = pointsNearPlayer[engine::RandomRange(0, std::ssize(pointsNearPlayer))];
}

// The input decides, not the position: a player who is moved without steering counts as standing
// still.
bool Dron::ParentIsStop() const { return glm::length(InputManager::Movement()) == 0; }

void Dron::ChangeRandomIdleState() {
  if (engine::RandomRange(0.0f, 1.0f) < 0.5f) {
    ChangeState<drone::IdleMoveObjectsState>();
  } else {
    ChangeState<drone::IdleMoveAroundState>();
  }
}

void Dron::OnConversationStart(Ref<engine::Node> /*actor*/) {
  // A second start during a talk is ignored, just as an end without a start is below, so the state
  // changes once for each talk.
  if (isDialogue) return;
  ChangeState<drone::IdleState>();
  isDialogue = true;
}

void Dron::OnConversationEnd(Ref<engine::Node> /*actor*/) {
  if (!isDialogue) return;
  ChangeState<drone::MoveState>();
  isDialogue = false;
  if (session::SaveManager::IsInitialized()) {
    // The dialogue's state has to be in the save data before Save is called, or the save would
    // hold the previous one.
    session::SaveManager::GetData().Quests().SetValue(engine::GetDialogue().GetSaveString());
    session::SaveManager::Save(true, true);
  }
  // This stands outside the check for the save manager, so the quests are worked out without one
  // too.
  if (isNeedCalculateNature) CalculateNatureQuests();
}

}  // namespace player
