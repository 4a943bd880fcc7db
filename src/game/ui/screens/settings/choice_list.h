#pragma once

#include <functional>
#include <string>
#include <vector>
#include "engine/base/objects/object.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace ui {

/// A row of toggles of which one is on, copied from a hidden template.
class ChoiceList : public engine::Object {
 public:
  /// Shows a toggle for each label, a key of the string table "UI" unless they `areTexts`, and
  /// switches the one at `current` on. `onChoose` gets the index of each that comes on.
  void Show(engine::Ref<engine::Toggle> original, const std::vector<std::string>& labels,
            int current, const std::function<void(int)>& onChoose, bool areTexts = false);

 private:
  std::vector<engine::Ref<engine::Toggle>> toggles;
};

}  // namespace ui
