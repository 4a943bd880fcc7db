#pragma once

#include "engine/base/objects/signal.h"
#include "engine/widgets/controls/control.h"

namespace engine {

class Button : public Clickable {
 public:
  static void Describe(Fields<Button>& fields);

  bool LooksPressed() const override { return !isFlat && Clickable::LooksPressed(); }

  Signal<> onClick;

 private:
  void Click() override { onClick(); }

  bool isFlat = false;  ///< Never looks pressed, as suits a backdrop.
};

}  // namespace engine
