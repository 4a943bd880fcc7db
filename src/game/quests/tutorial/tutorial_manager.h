#pragma once

#include "game/core/singleton.h"

namespace objects {
class CraftObject;
}

namespace quests {

/// Shows hints the first time they are needed. Not built yet: all but the reset.
class TutorialManager : public core::Singleton<TutorialManager> {
 public:
  /// Forgets which hints have been shown.
  static void ResetTutorial();

  /// Whether a crop should grow in the short times of its recipe. No lesson asks for that.
  static bool IsNeedBoostGrow(int /*itemID*/) { return false; }
  static void SetNeedBoostGrow(int /*itemID*/) {}

  /// Gives the crystals for the first boost of a job, during the lesson on boosting.
  static void CheckBoostCraft(engine::Ref<objects::CraftObject> /*craftObject*/) {}

  // The hints on the object that the player has selected.
  using Subject = engine::Ref<engine::Node>;
  static void ShowDestroyIntercat(std::string_view /*globalID*/) {}
  static void HideDestroyIntercat(std::string_view /*globalID*/) {}
  static void ShowObjetClickIntercat(Subject /*transform*/, std::string_view /*globalID*/) {}
  static void HideObjetClickIntercat(Subject /*transform*/) {}
  static void ShowObjetPressIntercat(Subject /*transform*/, std::string_view /*globalID*/) {}
  static void HideObjetPressIntercat(Subject /*transform*/) {}
};

}  // namespace quests
