#include "engine/base/fields/fields.h"
#include "engine/platform/services/device.h"
#include "engine/widgets/widget.h"

namespace ui {

/// Keeps its widget's anchors on the part of the screen that nothing covers, however the device is
/// turned.
class SafeArea : public engine::Component {
  void OnCreate() override { Fit(); }

  void Update() override {
    if (engine::GetDevice().SafeArea() != fitted) Fit();
  }

  void Fit() {
    fitted = engine::GetDevice().SafeArea();
    engine::WidgetOf(*this).SetAnchors(fitted.min, fitted.max);
  }

  engine::Rect fitted;
};

ENGINE_REGISTER(SafeArea);

}  // namespace ui
