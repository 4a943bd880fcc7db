#include "engine/base/fields/fields.h"
#include "engine/widgets/fade_group.h"
#include "game/core/event_bus.h"
#include "game/events/hud_handlers.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/building/build_zone_data.h"

namespace ui {

using engine::Ref;

/// A button that is hidden until the event bus calls for it.
class OccasionalButton : public engine::Component {
 protected:
  void SetShown(bool value) { GetComponent<engine::FadeGroup>()->SetShown(value); }
};

/// Shown while a quest lets the player call someone.
class PhoneButtonView : public OccasionalButton, public events::IPhoneUIHandler {
  void OnCreate() override {
    SetShown(false);
    core::EventBus::Subscribe(this);
  }

  void SetActivePhone(bool value) override { SetShown(value); }
};

ENGINE_REGISTER(PhoneButtonView);

/// Shown while the player stands in a build zone.
class BuildButtonView : public OccasionalButton, public events::IBuildZoneHundler {
 public:
  static void Describe(engine::Fields<BuildButtonView>& fields) {
    fields.Optional("outlineAnimation", &BuildButtonView::outlineAnimation);
  }

 private:
  void OnCreate() override {
    SetShown(false);
    core::EventBus::Subscribe(this);
  }

  void SetActiveBuildZone(Ref<objects::BuildZone> /*zone*/, bool value) override {
    SetShown(value);
  }

  void SetActiveBuildZoneAnimation(bool value) override {
    if (outlineAnimation) outlineAnimation->SetActive(value);
  }

  Ref<engine::Node> outlineAnimation;  ///< Draws the eye when a quest wants something built.
};

ENGINE_REGISTER(BuildButtonView);

/// Shown while the player stands in a garden zone.
class GardenButtonView : public OccasionalButton, public events::IBuildZoneHundler {
  void OnCreate() override {
    SetShown(false);
    core::EventBus::Subscribe(this);
  }

  void SetActiveBuildZone(Ref<objects::BuildZone> zone, bool value) override {
    SetShown(value && zone && zone->Data()->IsGarden());
  }

  void SetActiveBuildZoneAnimation(bool /*value*/) override {}
};

ENGINE_REGISTER(GardenButtonView);

}  // namespace ui
