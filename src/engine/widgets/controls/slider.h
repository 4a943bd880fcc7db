#pragma once

#include "engine/base/objects/signal.h"
#include "engine/widgets/controls/control.h"

namespace engine {

class Widget;

/// Picks a number, from the left to the right.
class Slider : public Control, public DragHandler {
 public:
  static void Describe(Fields<Slider>& fields);

  float GetValue() const { return value; }
  void SetValue(float newValue);  ///< Clamped to the range.

  float MaxValue() const { return maxValue; }
  void SetRange(float min, float max);

  /// On a real change, whether a player or code has made it.
  Signal<float> onValueChanged;
  /// A pointer has come down on it, and is about to set the value.
  Signal<> onGrabbed;

 private:
  void OnCreate() override { UpdateView(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  void UpdateView();

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<Widget> track;   ///< The stretch that the handle travels, and the parent of these two:
  Ref<Widget> fill;    ///< reaches from its left end to the value,
  Ref<Widget> handle;  ///< and stands at the value.
};

}  // namespace engine
