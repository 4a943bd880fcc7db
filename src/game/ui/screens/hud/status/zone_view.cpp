/*
 * Displays how clean the current zone is and judges from time to time how its nature fares.
 * Entering a zone starts a check, and later updates start another when the panel has been fully
 * visible for 25 seconds since the last one began. A check is a routine that samples the zone
 * twice, five seconds apart, passes both samples to JudgeNature and turns the verdict into a
 * message and, for a dying zone, an offer of the drone.
 */
#include "game/ui/screens/hud/status/zone_view.h"

#include <fmt/format.h>

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/events/player_handlers.h"
#include "game/quests/data/quest_data.h"
#include "game/world/locations/level_manager.h"
#include "game/world/zones/zone.h"

namespace ui {

using engine::Ref;

namespace {

constexpr float kSecondsBetweenChecks = 25;
constexpr float kSecondsBetweenSamples = 5;
constexpr float kGoodNewsSeconds = 10;
constexpr float kNoNewsAbove = 0.75f;  ///< A zone this clean needs no word that it is alive.

// Turns pollution into its opposite: a ground pollution of 0.25 gives 0.75, shown as "75%". Water
// stays unset for a zone that doesn't use it, so that it neither counts in the verdict nor appears
// on the panel.
Cleanliness Sample(const world::Zone& zone) {
  Cleanliness sample{.ground = 1 - zone.GroundPollutionProgress(),
                     .air = 1 - zone.AirPollutionProgress()};
  if (zone.UseWater()) sample.water = 1 - zone.WaterPollutionProgress();
  return sample;
}

std::string Percent(float share) { return fmt::format("{}%", engine::ToInt(share * 100)); }

}  // namespace

ENGINE_REGISTER(ZoneView);

void ZoneView::Describe(engine::Fields<ZoneView>& fields) {
  fields.Required("nameZoneText", &ZoneView::nameZoneText);
  fields.Required("groundPollutionText", &ZoneView::groundPollutionText);
  fields.Required("waterPollutionView", &ZoneView::waterPollutionView);
  fields.Required("waterPollutionText", &ZoneView::waterPollutionText);
  fields.Required("airPollutionText", &ZoneView::airPollutionText);
  fields.Required("messageCanvas", &ZoneView::messageCanvas);
  fields.Required("messageText", &ZoneView::messageText);
  fields.Required("messageOutline", &ZoneView::messageOutline);
  fields.Required("dronButton", &ZoneView::dronButton);
  fields.Optional("natureAlive", &ZoneView::natureAlive);
  fields.Optional("natureFight", &ZoneView::natureFight);
  fields.Optional("natureDied", &ZoneView::natureDied);
  fields.Optional("questDataActive", &ZoneView::questDataActive);
}

void ZoneView::OnCreate() {
  core::EventBus::Subscribe(this);
  canvasGroup = GetComponent<engine::FadeGroup>();
  RefreshPanel();
  messageCanvas->SetShown(false);
  dronButton->onClick.Add(this, &ZoneView::AskDrone);
}

void ZoneView::Update() {
  // The clock stands still while the panel's alpha is below 1, so time spent fading doesn't bring
  // the next check closer.
  if (canvasGroup->Alpha() == 1) checkStatus += engine::DeltaTime();
}

void ZoneView::SetActive(bool value) {
  isActiveOnGameplay = value;
  RefreshPanel();
}

void ZoneView::Show(Ref<world::Zone> zone) {
  // Forgets the verdict of the previous zone; otherwise two living zones in a row would leave the
  // second without its message, and the drone's button might not be set anew.
  currentType = NatureType::None;
  isActive = true;
  StartRoutine(CheckNature(zone));
  UpdateView(zone);
}

void ZoneView::UpdateView(Ref<world::Zone> zone) {
  const Cleanliness now = Sample(*zone);
  nameZoneText->SetText(zone->Name());
  groundPollutionText->SetText(Percent(now.ground));
  airPollutionText->SetText(Percent(now.air));
  waterPollutionView->SetActive(now.water.has_value());
  if (now.water) waterPollutionText->SetText(Percent(*now.water));
  RefreshPanel();
  if (checkStatus >= kSecondsBetweenChecks) StartRoutine(CheckNature(zone));
}

void ZoneView::Hide() {
  isActive = false;
  RefreshPanel();
}

void ZoneView::RefreshPanel() { canvasGroup->SetShown(isActive && isActiveOnGameplay); }

engine::Routine ZoneView::CheckNature(Ref<world::Zone> zone) {
  co_await engine::Until(world::LevelManager::IsLoad);
  checkStatus = 0;
  const Cleanliness before = Sample(*zone);
  co_await engine::Seconds(kSecondsBetweenSamples);
  const Cleanliness now = Sample(*zone);

  const NatureType type = JudgeNature(before, now);
  const bool isAlive = type == NatureType::Alive;
  // Good news is told once: a zone that was alive at the last check ends here, while a repeated
  // bad verdict goes on and shows its message again.
  if (isAlive && currentType == NatureType::Alive) co_return;
  SetVerdict(type);
  if (isAlive && now.Worst() > kNoNewsAbove) co_return;

  messageCanvas->SetShown(true);
  // A bad verdict has no time limit here, so its message stays up after the routine ends.
  if (!isAlive) co_return;
  co_await engine::Seconds(kGoodNewsSeconds);
  messageCanvas->SetShown(false);
}

void ZoneView::SetVerdict(NatureType type) {
  const auto say = [this](const char* key, engine::Color color) {
    messageText->SetKey(key);
    messageText->SetColor(color);
    messageOutline->SetColor(color);
  };
  if (type == NatureType::Alive) say("NatureAlive", natureAlive);
  if (type == NatureType::Fight) say("NatureFight", natureFight);
  if (type == NatureType::Died) say("NatureDied", natureDied);

  // The drone offers to explain a dying zone once, and not again after it has been asked.
  if (type != currentType) {
    // The quest is an optional field; without one the drone is not offered.
    const bool hasDrone = questDataActive && questDataActive->IsSuccess();
    dronButton->GetNode().SetActive(type == NatureType::Died && hasDrone);
  }
  currentType = type;
}

void ZoneView::AskDrone() {
  core::EventBus::RaiseEvent(&events::IDronHandler::StartCheckNatureStatus);
  dronButton->GetNode().SetActive(false);
}

}  // namespace ui
