#pragma once

#include "engine/base/objects/signal.h"
#include "engine/widgets/controls/control.h"

namespace engine {

class Button : public Clickable {
 public:
  static void Describe(Fields<Button>& fields);

  bool LooksPressed() const override { return !isFlat && Clickable::LooksPressed(); }

  /// Whether Escape presses it: a screen's close button.
  bool IsCancel() const { return isCancel; }

  Signal<> onClick;

 private:
  void Click() override { onClick(); }

  bool isFlat = false;  ///< Never looks pressed, as suits a backdrop.
  bool isCancel = false;
};

/// The cancel button that Escape presses on the screen below `root`: the last in scene order, and
/// so the topmost, of those that a tap would reach. None when no such button is shown.
Ref<Button> FindCancelButton(const Node& root);

}  // namespace engine
