/*
 * Passes the state of a toggle on to the colour of a label. This happens in answer to the change
 * signal alone, so until it first fires the text keeps the colour it has.
 */
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/text/label.h"

namespace ui {

/// Colours a text whenever the toggle on its node changes.
class ToggleTextColor : public engine::Component {
 public:
  static void Describe(engine::Fields<ToggleTextColor>& fields) {
    fields.Required("selectColor", &ToggleTextColor::selectColor);
    fields.Required("deselectColor", &ToggleTextColor::deselectColor);
    fields.Required("text", &ToggleTextColor::text);
  }

 private:
  void OnCreate() override {
    // The toggle must be on this very node, while the label is a field of its own. The colours are
    // read when the signal fires.
    GetComponent<engine::Toggle>()->onValueChanged.Add(
        this, [this](bool isOn) { text->SetColor(isOn ? selectColor : deselectColor); });
  }

  engine::Color selectColor;
  engine::Color deselectColor;
  engine::Ref<engine::Label> text;
};

ENGINE_REGISTER(ToggleTextColor);

}  // namespace ui
