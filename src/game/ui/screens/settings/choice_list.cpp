/*
 * Builds a row of toggles from a template and keeps the copies, so a later Show relabels and
 * rewires them instead of making new ones.
 */
#include "game/ui/screens/settings/choice_list.h"

#include <fmt/format.h>
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/text/label.h"

namespace ui {

void ChoiceList::Show(engine::Ref<engine::Toggle> original, const std::vector<std::string>& labels,
                      int current, const std::function<void(int)>& onChoose, bool areTexts) {
  original->GetNode().SetActive(false);
  for (int index = 0; index < std::ssize(labels); ++index) {
    // The index never passes the size, because each missing toggle is appended as it is reached.
    if (index == std::ssize(toggles)) {
      toggles.push_back(engine::Instantiate(original, original->GetNode().Parent()));
    }
    engine::Toggle& toggle = *toggles[index];
    // Without this, a second Show would leave the old callback attached beside the new one.
    toggle.onValueChanged.Clear();
    toggle.onValueChanged.Add(this, [onChoose, index](bool isOn) {
      if (isOn) onChoose(index);
    });
    toggle.GetNode().SetName(fmt::format("Choice{}", index));
    auto& label = *toggle.GetNode().GetInChildren<engine::Label>(engine::Search::All);
    if (areTexts) {
      label.SetText(labels[index]);
    } else {
      label.SetKey(labels[index]);
    }
    toggle.GetNode().SetActive(true);
  }
  // An index outside the row, such as -1, switches nothing on.
  if (current >= 0 && current < std::ssize(toggles)) toggles[current]->SetOn(true);
}

}  // namespace ui
