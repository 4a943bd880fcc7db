#pragma once

#include <string>
#include <vector>

#include "engine/base/values/math.h"
#include "game/core/agents/agent_controller.h"
#include "game/events/player_handlers.h"
#include "game/quests/dialogue/dialogue_handler.h"

namespace engine {
class ConversationEvents;
class ConversationTrigger;
class LineRenderer;
}  // namespace engine

namespace objects {
class BuildZone;
}

namespace quests {
class QuestData;
}

namespace player {

/// The player's flying companion. It hovers beside the player, draws the walkable way to the
/// tracked quest's target as a line on the ground and circles the target once the player is near,
/// wanders when the player stands still, hovers over the garden while its screen is open, and
/// talks. Its talks about nature leave quests behind.
///
/// It is authored under the player, beside its hover points, and lets go of the player when it is
/// created: the points move with the player, and the drone flies after them. It sleeps, unseen and
/// tracking nothing, until the player has first done `meetingQuest`; then it plays
/// `meetingConversation`.
class Dron : public core::AgentController,
             public events::ITrakerHandler,
             public events::IDronHandler,
             public quests::IDialogueHandler {
 public:
  static void Describe(engine::Fields<Dron>& fields);

  float SpeedMovement() const { return speedMovement; }  ///< Of the states, in units a second,
  float SpeedRotation() const { return speedRotation; }  ///< or in shares of a turn a second.
  /// The size of the tracked target, in units: 1, or less for a small building.
  float Radius() const { return radius; }
  engine::Ref<engine::Node> CameraTargetView() const override { return cameraTargetView; }
  /// The name that its lines go under, in its own talks and in other people's: the conversant of
  /// its talk "Dron". Empty without one.
  std::string ConversantName() const;
  /// Which way the walkable way to the target sets off; zero without one. It keeps the last way's
  /// direction after the target has gone.
  engine::Vector3 DirectionPath() const;

  /// The player, whom it follows.
  engine::Ref<engine::Node> Parent() const { return parent; }
  void SetParent(engine::Ref<engine::Node> value) { parent = value; }
  /// What the tracked quest leads to: an object, or else a zone. Both are none while it sleeps.
  engine::Ref<engine::Node> Target() const;
  void SetTarget(engine::Ref<engine::Node> value) { target = value; }
  engine::Ref<objects::BuildZone> GetBuildZone() const;
  void SetBuildZone(engine::Ref<objects::BuildZone> value) { buildZone = value; }
  /// The hover point that it follows.
  engine::Ref<engine::Node> CurrentPoint() const { return currentPoint; }
  void SetCurrentPoint(engine::Ref<engine::Node> value) { currentPoint = value; }

  /// Whether it is about: it has met the player.
  bool IsAwake() const { return isAwake; }
  bool IsDialogue() const { return isDialogue; }
  bool IsNeedCalculateNature() const { return isNeedCalculateNature; }
  /// The points of the way to the target, from the player's feet.
  const std::vector<engine::Vector3>& Path() const { return path; }
  engine::Ref<engine::LineRenderer> LinePath() const { return linePath; }

  void OnShow(engine::Ref<engine::Node> value) override;
  void OnShow(engine::Ref<objects::BuildZone> value) override;
  void OnHide() override;

  void StartCheckNatureStatus() override;
  void StartCheckGardenNatureStatus() override;
  void StartBuildContainer() override;
  void StartFindWater() override;
  void CalculateNatureQuests() override;
  void StartGardenState(engine::Vector3 point) override;
  void StopGardenState() override;

  /// Draws a new hover point among `pointsNearPlayer`.
  void UpdatePoint();
  /// Lays the line along the first stretch of the way.
  void UpdateLineRender();
  /// The line from `start` along the first stretch of `path`: at most nine of its points, each a
  /// unit above it, and no further than where the squares of its stretches add up to 200.
  static std::vector<engine::Vector3> LinePoints(engine::Vector3 start,
                                                 const std::vector<engine::Vector3>& path);
  bool ParentIsStop() const;
  /// Wanders off, one way or the other.
  void ChangeRandomIdleState();

 private:
  void OnCreate() override;
  void InitState() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Refreshes the way to `destination` now and then, and follows the player along it.
  void UpdatePath(engine::Ref<engine::Node> destination);
  void StartConversation(const std::string& title);
  void OnConversationStart(engine::Ref<engine::Node> actor);
  void OnConversationEnd(engine::Ref<engine::Node> actor);

  /// Shows or hides the drone, as it sleeps or wakes.
  void SetAwake(bool value);
  /// Waits for the other talk to end, and greets the player.
  engine::Routine Meet();

  std::vector<engine::Ref<engine::Node>> pointsNearPlayer;  ///< Around the player.
  engine::Ref<engine::LineRenderer> linePath;  ///< Its node is shown and hidden with the line.
  engine::Vector3 offsetPoint;                 ///< Where the line starts, in the drone's own axes.
  float speedMovement = 3;
  float speedRotation = 10;
  engine::Ref<engine::Node> cameraTargetView;   ///< What a conversation's camera frames.
  engine::Ref<engine::Node> body;               ///< What is seen of it; hidden while it sleeps.
  engine::Ref<quests::QuestData> meetingQuest;  ///< None: it is awake from the start.
  std::string meetingConversation;              ///< Played when it wakes, if authored.

  engine::Ref<engine::Node> parent;
  engine::Ref<engine::Node> target;
  engine::Ref<objects::BuildZone> buildZone;
  engine::Ref<engine::Node> currentPoint;
  int currentPathIndex = 0;  ///< Of the point of `path` that the player heads for.
  std::vector<engine::Vector3> path;
  float radius = 1;
  float timeUpdatePath = 2;  ///< Seconds since the way was last asked for.
  bool isDialogue = false;
  bool isNeedCalculateNature = false;  ///< When the conversation ends.
  bool isAwake = true;
  engine::Ref<engine::ConversationTrigger> conversationTrigger;
  engine::Ref<engine::ConversationEvents> conversationEvents;
};

}  // namespace player
