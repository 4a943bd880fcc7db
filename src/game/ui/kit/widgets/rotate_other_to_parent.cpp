#include "engine/base/fields/fields.h"
#include "engine/scene/component.h"

namespace ui {

/// Keeps its node level while the parent rolls.
class RotateOtherToParent : public engine::Component {
  void Update() override {
    engine::Vector3 angles = engine::EulerAngles(GetNode().LocalRotation());
    angles.z = -engine::EulerAngles(GetNode().Parent()->Rotation()).z;
    GetNode().SetLocalRotation(engine::Euler(angles));
  }
};

ENGINE_REGISTER(RotateOtherToParent);

}  // namespace ui
