#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace quests {
class Quest;
}

namespace ui {

/// A developer's listing of the running quests and their stages, the current quest and each
/// quest's current stage in green. It is there only with the developer's HUD.
class QuestLog : public engine::Component {
 public:
  static void Describe(engine::Fields<QuestLog>& fields);

  /// The listing of these quests, with markup.
  static std::string Listing(const std::vector<engine::Ref<quests::Quest>>& quests,
                             engine::Ref<quests::Quest> current);

 private:
  void OnCreate() override;
  void Update() override;

  engine::Ref<engine::Label> text;
};

}  // namespace ui
