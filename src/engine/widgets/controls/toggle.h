#pragma once

#include "engine/base/objects/signal.h"
#include "engine/widgets/controls/control.h"

namespace engine {

/// Makes the toggles of its node's children a choice: switching one on switches the others off, and
/// a click cannot switch one off.
class ToggleGroup : public Component {};

class Toggle : public Clickable {
 public:
  static void Describe(Fields<Toggle>& fields);

  bool IsOn() const { return isOn; }
  void SetOn(bool value);

  /// On a real change, whether a player or code has made it.
  Signal<bool> onValueChanged;

 private:
  void OnCreate() override { UpdateView(); }
  void Click() override;

  bool IsInGroup() const;
  void SwitchOthersOff();
  void UpdateView();

  bool isOn = false;
  Ref<Node> onView;   ///< Active while it is on,
  Ref<Node> offView;  ///< and while it is off.
};

}  // namespace engine
