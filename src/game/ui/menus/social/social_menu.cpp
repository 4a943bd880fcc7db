/*
 * Groups the characters who can have a relation by the place they live in, and shows one entry per
 * place with the cards of the chosen place's people below. Start reads the catalogue once, builds
 * the groups and fills the entries. A press on an entry travels through its stored callback to
 * OnClickLocation, which moves the highlight and refills the cards from the list that the entry
 * holds. Start makes the first choice through that same method.
 */
#include "game/ui/menus/social/social_menu.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/all_npc_data.h"
#include "game/core/catalogue/npc_data.h"
#include "game/core/event_bus.h"
#include "game/core/items/item_manager.h"
#include "game/events/menu_handlers.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/menus/social/npc_view.h"
#include "game/world/locations/location_data.h"

namespace ui {

using core::EventBus;
using engine::Ref;
using events::ISocialUIHandler;

namespace {

// 80 / 8 makes ten points a segment.
constexpr int kPointsPerSegment = SocialLocationView::kFullScore / 8;

}  // namespace

ENGINE_REGISTER(SocialLocationView);
ENGINE_REGISTER(SocialMenu);
// Initialising this constant is what runs Add; nothing here reads its value.
const bool kIsAdded = MenuCalls<&ISocialUIHandler::ShowSocial, &ISocialUIHandler::CloseSocial,
                                SocialMenu, Controls::Off>::Add();

void SocialLocationView::Describe(engine::Fields<SocialLocationView>& fields) {
  fields.Required("nameText", &SocialLocationView::nameText);
  fields.Optional("locatoinImage", &SocialLocationView::locatoinImage);
  fields.Required("relationProgress", &SocialLocationView::relationProgress);
  fields.Required("relationProgressText", &SocialLocationView::relationProgressText);
  fields.Required("selected", &SocialLocationView::selected);
  fields.Optional("selectedColor", &SocialLocationView::selectedColor);
  fields.Optional("deselectedColor", &SocialLocationView::deselectedColor);
}

// Relations of 30, 45 and 50 sum to 125 and score 41. The early return keeps an empty list from
// dividing by zero.
int SocialLocationView::Score(const std::vector<Ref<core::NPCData>>& characters) {
  if (characters.empty()) return 0;
  int sum = 0;
  for (const Ref<core::NPCData>& each : characters) sum += each->RelationValue();
  return sum / static_cast<int>(characters.size());
}

void SocialLocationView::Init(Ref<world::LocationData> newLocation,
                              std::vector<Ref<core::NPCData>> characters, int newScore,
                              Callback onClick) {
  location = newLocation;
  npcDatas = std::move(characters);
  score = newScore;
  click = std::move(onClick);
  if (locatoinImage && location) locatoinImage->SetSprite(location->Icon());
  // The button is looked up and listened to once, so a repeated Init does not add a second
  // listener. The listener reads `click` at the press, so it calls the callback of the latest
  // Init.
  if (!button) {
    button = GetNode().Get<engine::Button>();
    if (button)
      button->onClick.Add(this, [this] {
        if (click) click(this);
      });
  }
  UpdateView();
}

// The bar moves smoothly while the text counts whole segments: a score of 37 fills 0.4625 of the
// bar but reads 3/8. The cast to float keeps the first division from being cut to a whole number.
void SocialLocationView::UpdateView() {
  nameText->SetText(location ? engine::Translate("Locations", location->SceneDisplayName()) : "");
  relationProgress->SetFillAmount(static_cast<float>(score) / kFullScore);
  relationProgressText->SetText(fmt::format("{0}/8", score / kPointsPerSegment));
}

void SocialLocationView::SetSelected(bool value) {
  SetShown(selected, value);
  nameText->SetColor(value ? selectedColor : deselectedColor);
  relationProgressText->SetColor(value ? selectedColor : deselectedColor);
}

void SocialMenu::Describe(engine::Fields<SocialMenu>& fields) {
  fields.Required("exit", &SocialMenu::exit);
  fields.Required("npcPrefab", &SocialMenu::npcPrefab);
  fields.Required("locationViewPrefab", &SocialMenu::locationViewPrefab);
}

void SocialMenu::OnCreate() {
  // The patterns are there to be copied, so they stay hidden themselves.
  SetShown(npcPrefab, false);
  SetShown(locationViewPrefab, false);
}

void SocialMenu::Start() {
  exit->onClick.Add(this, [] { EventBus::RaiseEvent(&ISocialUIHandler::CloseSocial); });

  // The places in the order in which the catalogue first names someone of each.
  std::vector<Ref<world::LocationData>> places;
  // Runs parallel to `places`: people[i] are those who live at places[i].
  std::vector<std::vector<Ref<core::NPCData>>> people;
  const Ref<core::AllNPCData> catalogue = core::ItemManager::NPCData();
  const std::vector<Ref<core::NPCData>> characters =
      catalogue ? catalogue->NPC() : std::vector<Ref<core::NPCData>>{};
  for (const Ref<core::NPCData>& character : characters) {
    if (!character->CanInteractRelation()) continue;
    // A location of another kind gives null here, and all such characters share one group, whose
    // entry has an empty name.
    const auto place = character->Location().As<world::LocationData>();
    // For a place not met before, find returns the end, so the index equals the size. Both lists
    // then grow together, which makes the same index valid for the push below.
    const auto index = static_cast<std::size_t>(std::ranges::find(places, place) - places.begin());
    if (index == places.size()) {
      places.push_back(place);
      people.emplace_back();
    }
    people[index].push_back(character);
  }

  ResizeCopies(socialLocationViews, locationViewPrefab, places.size());
  const SocialLocationView::Callback select = [this](Ref<SocialLocationView> entry) {
    OnClickLocation(entry);
  };
  for (std::size_t index = 0; index < places.size(); ++index) {
    socialLocationViews[index]->Init(places[index], people[index],
                                     SocialLocationView::Score(people[index]), select);
    // OnClickLocation takes the highlight off the previous entry alone, so each one has to start
    // with the plain look.
    socialLocationViews[index]->SetSelected(false);
  }
  if (!socialLocationViews.empty()) OnClickLocation(socialLocationViews.front());
}

void SocialMenu::OnClickLocation(Ref<SocialLocationView> entry) {
  if (entry == currentLocationView) return;
  // The old entry loses its highlight before the pointer to it is replaced.
  if (currentLocationView) currentLocationView->SetSelected(false);
  currentLocationView = entry;
  entry->SetSelected(true);

  const auto& characters = entry->NPCDatas();
  ResizeCopies(npcViews, npcPrefab, characters.size());
  for (std::size_t index = 0; index < characters.size(); ++index) {
    npcViews[index]->Init(characters[index], true);
  }
}

}  // namespace ui
