#pragma once

#include "engine/base/values/color.h"
#include "engine/scene/component.h"
#include "game/events/hud_handlers.h"
#include "game/ui/screens/hud/status/nature.h"

namespace engine {
class Button;
class FadeGroup;
class Label;
class Picture;
}  // namespace engine

namespace quests {
class QuestData;
}

namespace ui {

/// The panel of the zone that the player stands in: how clean its ground, water and air are, and
/// from time to time a word on how nature is doing there.
class ZoneView : public engine::Component, public events::IZoneHandler {
 public:
  static void Describe(engine::Fields<ZoneView>& fields);

  /// Whether the HUD allows the panel.
  void SetActive(bool value);

 private:
  void OnCreate() override;
  void Update() override;

  void Show(engine::Ref<world::Zone> zone) override;
  void UpdateView(engine::Ref<world::Zone> zone) override;
  void Hide() override;

  void RefreshPanel();
  engine::Routine CheckNature(engine::Ref<world::Zone> zone);
  void SetVerdict(NatureType type);
  void AskDrone();

  engine::Ref<engine::Label> nameZoneText;
  engine::Ref<engine::Label> groundPollutionText;
  engine::Ref<engine::Node> waterPollutionView;
  engine::Ref<engine::Label> waterPollutionText;
  engine::Ref<engine::Label> airPollutionText;
  engine::Ref<engine::FadeGroup> messageCanvas;
  engine::Ref<engine::Label> messageText;
  engine::Ref<engine::Picture> messageOutline;
  engine::Ref<engine::Button> dronButton;
  engine::Color natureAlive{0, 1, 0};
  engine::Color natureFight{1, 235 / 255.0f, 4 / 255.0f};
  engine::Color natureDied{1, 0, 0};
  engine::Ref<quests::QuestData> questDataActive;  ///< After this quest the drone can be asked.
  engine::Ref<engine::FadeGroup> canvasGroup;
  float checkStatus = 0;  ///< Seconds on screen since the last check began.
  NatureType currentType = NatureType::None;
  bool isActive = false;  ///< The player is in a zone.
  bool isActiveOnGameplay = true;
};

}  // namespace ui
