#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/objects/object.h"
#include "engine/base/values/math.h"
#include "game/core/records/quest_data_json.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace objects {
class BuildZone;
class InteractiveObject;
}  // namespace objects

namespace quests {

class Quest;

/// One line of a stage's progress, as the quest box and the quest log draw it.
class ProgressStage {
 public:
  ProgressStage(engine::Ref<engine::Sprite> sprite, std::string text, std::string progress,
                float value, bool isDone)
      : sprite(sprite),
        text(std::move(text)),
        progressText(std::move(progress)),
        progressValue(value),
        isDone(isDone) {}

  /// "3/5" of `reached` and `needed`, filled by their ratio, which may pass 1.
  static ProgressStage Count(engine::Ref<engine::Sprite> sprite, std::string text, int reached,
                             int needed);
  /// A line for each kind among `targets`, by their key of the table "Builds" in the order in which
  /// they first appear, of how many are done; targets without a key get none.
  static std::vector<ProgressStage> Groups(
      std::string_view heading, const std::vector<std::pair<std::string, bool>>& targets);
  static ProgressStage Plain(std::string text, bool isDone,
                             engine::Ref<engine::Sprite> sprite = {});

  engine::Ref<engine::Sprite> Sprite() const { return sprite; }
  const std::string& Text() const { return text; }
  const std::string& Progress() const { return progressText; }
  float ProgressValue() const { return progressValue; }  ///< Not clamped.
  bool IsDone() const { return isDone; }

 private:
  engine::Ref<engine::Sprite> sprite;
  std::string text;
  std::string progressText;
  float progressValue = 0;
  bool isDone = false;
};

/// One step of a quest. A stage keeps no progress of its own: each time it is asked, it reads the
/// world again, and it points the quest marker and the tracker at what the player should reach.
class StageQuest : public engine::Object {
 public:
  using Data = std::shared_ptr<const core::QuestDataJSON>;

  StageQuest(std::string questName, Data questData)
      : questName(std::move(questName)), questData(std::move(questData)) {}
  ~StageQuest() override = default;

  /// The node that the quest marker stands on; one for the whole game.
  static engine::Ref<engine::Node> CurrentTarget() { return currentTarget; }
  /// Whether the quest box should ask again every second while the stage is current.
  bool UpdateRealtime() const { return updateRealtime; }
  bool IsTracking() const;
  /// The running quest that this stage belongs to, if the quest manager runs it.
  engine::Ref<Quest> GlobalQuest() const;
  const std::string& QuestName() const { return questName; }
  const core::QuestDataJSON& QuestData() const { return *questData; }

  virtual std::string ToString() const;
  virtual bool IsComplited() const { return false; }
  virtual void StartStage() { UpdateStage(); }
  virtual void UpdateStage() {}
  virtual void EndStage() { HideTraker(); }
  /// Points the marker and the tracker at `interactiveObject`, or at nothing.
  virtual void UpdateTraker(engine::Ref<objects::InteractiveObject> interactiveObject);
  virtual void UpdateTraker(engine::Ref<objects::BuildZone> zone);
  /// At `transform`'s interactive object, if it carries one; nothing for no transform.
  virtual void UpdateTraker(engine::Ref<engine::Node> transform);
  virtual void HideTraker();
  virtual std::vector<ProgressStage> ToStringList() const { return {}; }

  /// Moves the quest marker, for a tracked quest that is not hidden.
  void UpdateTarget(engine::Ref<engine::Node> transform, engine::Vector3 offset);

 protected:
  bool IsHidden() const { return questData->QuestGroup == core::QuestGroup::Hidden; }

  std::string questName;
  Data questData;
  bool updateRealtime = false;

 private:
  static inline engine::Ref<engine::Node> currentTarget;
};

}  // namespace quests
