/*
 * Turns energy events into a figure and a bar width. An event sets the text at once, then either
 * jumps to the new width or slides there in half a second. The end line moves along with the fill.
 */
#include <fmt/format.h>

#include "engine/base/fields/fields.h"
#include "engine/widgets/text/label.h"
#include "engine/widgets/widget.h"
#include "game/core/event_bus.h"
#include "game/events/hud_handlers.h"
#include "game/ui/kit/widgets/markup.h"

namespace ui {

using engine::Ref;

/// The player's energy, as a bar and in figures.
class EnergyBarView : public engine::Component, public events::IEnergyChangeHundler {
 public:
  static void Describe(engine::Fields<EnergyBarView>& fields) {
    fields.Required("fill", &EnergyBarView::fill);
    fields.Required("line", &EnergyBarView::line);
    fields.Required("text", &EnergyBarView::text);
    fields.Required("defultTextColor", &EnergyBarView::defultTextColor);
    fields.Required("additiveTextColor", &EnergyBarView::additiveTextColor);
  }

 private:
  static constexpr float kSlideSeconds = 0.5f;

  void OnCreate() override {
    // Taken before any event can change it, since SetWidth overwrites the same size.
    maxSizeX = fill->SizeDelta().x;
    core::EventBus::Subscribe(this);
  }

  void OnEnergyChange(int value, int maxValue, bool immediately) override {
    // 120 of 100 is drawn in the additive colour; exactly 100 of 100 still has the default one.
    const engine::Color color = value <= maxValue ? defultTextColor : additiveTextColor;
    text->SetText(fmt::format("{}/{}", Colored(std::to_string(value), color), maxValue));

    // 50 of 200 gives 0.25, so a bar 300 wide when full is set to 75.
    const float share = engine::InverseLerp(0, maxValue, value);
    line->GetNode().SetActive(share < 1);
    // Also needed for an immediate change: a slide left running would overwrite the new width.
    changeSize.Stop();
    if (immediately) return SetWidth(share * maxSizeX);
    changeSize = StartRoutine(SlideTo(share * maxSizeX));
  }

  engine::Routine SlideTo(float width) {
    const float start = fill->SizeDelta().x;
    for (float elapsed = 0; elapsed < kSlideSeconds; elapsed += engine::DeltaTime()) {
      SetWidth(engine::Lerp(start, width, elapsed / kSlideSeconds));
      co_await engine::NextFrame();
    }
    // The loop ends without drawing the full share, so the exact width is set here.
    SetWidth(width);
  }

  void SetWidth(float width) {
    fill->SetSizeDelta({width, fill->SizeDelta().y});
    line->SetAnchoredPosition({width, line->AnchoredPosition().y});
  }

  Ref<engine::Widget> fill;
  Ref<engine::Widget> line;  ///< Marks the end of a bar that is not full.
  Ref<engine::Label> text;
  engine::Color defultTextColor;
  engine::Color additiveTextColor;  ///< For energy above the maximum.
  float maxSizeX = 0;               ///< The width of the full bar.
  engine::RoutineHandle changeSize;
};

ENGINE_REGISTER(EnergyBarView);

}  // namespace ui
