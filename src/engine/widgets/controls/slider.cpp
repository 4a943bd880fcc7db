/*
 * Turns the pointer's place along the track into a value, and the value back into anchors for the
 * fill and handle. Presses, drags and code all change the value through SetValue, which signals
 * only a real change.
 */
#include "engine/widgets/controls/slider.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/widget.h"

namespace engine {

ENGINE_REGISTER(Slider);

void Slider::Describe(Fields<Slider>& fields) {
  fields.Base<Control>();
  fields.Optional("value", &Slider::value);
  fields.Optional("minValue", &Slider::minValue);
  fields.Optional("maxValue", &Slider::maxValue);
  fields.Optional("wholeNumbers", &Slider::wholeNumbers);
  fields.Optional("track", &Slider::track);
  fields.Optional("fill", &Slider::fill);
  fields.Optional("handle", &Slider::handle);
  fields.Optional("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float newValue) {
  // Rounds before clamping, so rounding cannot leave the range: with a maximum of 2.5, 2.6 becomes
  // 3 and then 2.5.
  newValue = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
  if (newValue == value) return;
  value = newValue;
  UpdateView();
  onValueChanged(value);
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = std::max(min, max);
  // Needed even when the value stays, as SetValue then returns early: 5 stands at a half of 0 to
  // 10, but at a quarter of 0 to 20.
  UpdateView();
  SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  if (!Accepts(event)) return;
  onGrabbed();
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  // Checked again for each move, since the slider may have been switched off during the drag or by
  // an onGrabbed listener.
  if (!Accepts(event)) return;
  const Widget& stretch = track ? *track : WidgetOf(*this);
  const Rect rect = stretch.LocalRect();
  const float fraction = InverseLerp(rect.min.x, rect.max.x, stretch.ToLocal(event.position).x);
  SetValue(Lerp(minValue, maxValue, fraction));
}

void Slider::UpdateView() {
  const float fraction = InverseLerp(minValue, maxValue, value);
  if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {fraction, fill->AnchorMax().y});
  if (handle) {
    handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
  }
}

}  // namespace engine
