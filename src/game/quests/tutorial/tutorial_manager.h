#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "game/core/singleton.h"
#include "game/events/message_handlers.h"
#include "game/quests/data/quest_data.h"

namespace core {
class Item;
class ObjectData;
}  // namespace core

namespace objects {
class CraftObject;
}

namespace quests {

/// Teaches a few things at the moment they first matter: a full bag, running out of energy, the
/// first boost of a job and the first objects to use or to break. What has been taught once is kept
/// in the preferences under the keys below, apart from the save, until `ResetTutorial`.
class TutorialManager : public core::Singleton<TutorialManager>, public events::IMessageUIHandler {
 public:
  using Stages = std::vector<TutorialQuestUIStage>;

  // The preference keys, each set to 1 once its lesson has been given.
  /// The free food of the energy lesson was given.
  static constexpr std::string_view kKeySaveNotEnoughEnergyAddItem =
      "NotEnoughEnergy_Stage1_Completed";
  /// The quest to build a container was added.
  static constexpr std::string_view kKeySaveNoInventorySpaceBuildContainer =
      "NoInventorySpace_Stage2_Completed";
  /// The lesson on boosting a job was shown.
  static constexpr std::string_view kKeySaveBoostCraft = "BoostCraft_Completed";
  /// Kept for older preferences: it is only ever removed.
  static constexpr std::string_view kKeySaveBoostGrow = "BoostGrow_Completed";
  /// The object of the destroy lesson is gone.
  static constexpr std::string_view kKeyDestoryIntercat = "Tutorial_Destroy_Interact";

  static void Describe(engine::Fields<TutorialManager>& fields);

  /// Forgets which lessons have been given, for a player who starts over.
  static void ResetTutorial();

  /// Whether a crop should grow in the short times of its recipe. No lesson asks for that.
  static bool IsNeedBoostGrow(int /*itemID*/) { return false; }
  static void SetNeedBoostGrow(int /*itemID*/) {}

  /// After a job has been started at `craftObject`: once, while `needBoostQuest` runs, gives the
  /// crystals for its boost and shows how to boost.
  static void CheckBoostCraft(engine::Ref<objects::CraftObject> craftObject);

  // The hints on the object that the player selects, deselects or destroys. `transform` is the
  // object's node, and `globalID` its id in the save.
  using Subject = engine::Ref<engine::Node>;
  static void ShowDestroyIntercat(std::string_view globalID);
  static void HideDestroyIntercat(std::string_view globalID);
  static void ShowObjetClickIntercat(Subject transform, std::string_view globalID);
  static void HideObjetClickIntercat(Subject transform);
  static void ShowObjetPressIntercat(Subject transform, std::string_view globalID);
  static void HideObjetPressIntercat(Subject transform);

  /// Whether a lesson's routine runs now, which is half a second either side of its work.
  bool IsNoInventorySpaceActive() const { return noInventorySpaceActive; }
  bool IsNotEnoughEnergyActive() const { return notEnoughEnergyActive; }

 private:
  void AwakeSingletone() override;
  void OnDestroy() override;

  // Of the message panel and the messages, only a shown message and a confirmed panel teach.
  void ShowMessagePanel(std::string_view /*key*/) override {}
  void ShowMessagePanel(std::string_view /*key*/, std::function<void()> /*yesClick*/,
                        std::function<void()> /*noClick*/) override {}
  void ShowMessagePanel(std::string_view /*key*/, std::function<void()> /*yesClick*/,
                        std::function<void()> /*noClick*/,
                        const std::vector<std::string>& /*arguments*/) override {}
  void ShowMessagePanel(std::string_view /*message*/,
                        std::function<void()> /*findResClick*/) override {}
  void ShowMessagePanelSuccess(std::string_view /*key*/,
                               const std::vector<std::string>& /*arguments*/) override {}
  void ShowMessagePanelError(std::string_view /*message*/) override {}
  void ShowMessage(std::string_view key) override { Message(key); }
  void CloseMessage(std::string_view key) override { Message(key); }
  void CloseMessagePanel() override {}

  void Message(std::string_view key);
  engine::Routine NoInventorySpace();
  engine::Routine NotEnoughEnergy();
  /// Whether hand hints are still given.
  bool IsHandHintTime() const;
  bool IsHintTarget(const Subject& transform) const;

  Stages noInventorySpaceUIStages;
  engine::Ref<core::ObjectData> containerObject;      ///< What the quest after a full bag builds.
  engine::Ref<core::Item> itemAddForNotEnoughEnergy;  ///< One is given with the energy lesson.
  Stages notEnoughEnergyUIStages;
  engine::Ref<QuestData> needBoostQuest;  ///< The boost lesson comes only while it runs.
  Stages boostCraftUIStages;
  engine::Ref<QuestData> destoryQuest;  ///< The destroy lesson comes while it runs, or after.
  std::string globalIDDestoryObject;    ///< The object that the destroy lesson is about.
  Stages destoryIntercatUIStages;
  engine::Ref<QuestData> minimumIntecratQuest;  ///< Hand hints end once it has succeeded.
  Stages objectClickIntercatUIStages;           ///< A tap on the selected object.
  Stages objectPressIntercatUIStages;           ///< Pressing and holding, for one to break.

  bool noInventorySpaceActive = false;
  bool notEnoughEnergyActive = false;
  bool isObjectTutorial = false;  ///< The hand hint raised here is shown.
};

}  // namespace quests
