/*
 * Shows one character's card, description and quests, with tabs of which one panel is open at a
 * time. OnCreate wires the buttons and opens the first tab; Init then supplies the character, may
 * switch to the quests tab, and fills the views through UpdateView. The exit button leads back to
 * the overview of places by way of the event bus.
 */
#include "game/ui/menus/social/social_npc_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/npc_data.h"
#include "game/core/event_bus.h"
#include "game/events/menu_handlers.h"
#include "game/quests/data/quest_data.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/menus/social/npc_view.h"
#include "game/ui/menus/social/relation_hints.h"

namespace ui {

using core::EventBus;
using engine::Ref;
using events::INPCSocialUIHandler;

namespace {

// Counted from zero, so this is the second entry of `categories`.
constexpr int kQuestsCategory = 1;

}  // namespace

ENGINE_REGISTER(SocialNPCMenu);
const bool kIsAdded =
    MenuCalls<&INPCSocialUIHandler::ShowNPCSocial, &INPCSocialUIHandler::CloseNPCSocial,
              SocialNPCMenu, Controls::Off>::Add();

void SocialNPCMenu::Category::Describe(engine::Fields<Category>& fields) {
  fields.Required("button", &Category::button);
  fields.Required("text", &Category::text);
  fields.Required("selected", &Category::selected);
  fields.Required("panel", &Category::panel);
  fields.Optional("selectedColor", &Category::selectedColor);
  fields.Optional("deselectedColor", &Category::deselectedColor);
}

void SocialNPCMenu::Category::Init(const engine::Object& owner,
                                   const std::function<void()>& onClick) const {
  // A category is a plain struct, so the listener is tied to the menu that owns it.
  button->onClick.Add(&owner, onClick);
  Hide();
}

void SocialNPCMenu::Category::Show() const {
  SetShown(selected, true);
  SetShown(panel, true);
  text->SetColor(selectedColor);
}

void SocialNPCMenu::Category::Hide() const {
  SetShown(selected, false);
  SetShown(panel, false);
  text->SetColor(deselectedColor);
}

void SocialNPCMenu::Describe(engine::Fields<SocialNPCMenu>& fields) {
  fields.Required("exit", &SocialNPCMenu::exit);
  fields.Required("npcView", &SocialNPCMenu::npcView);
  fields.Required("npcDescription", &SocialNPCMenu::npcDescription);
  fields.Optional("categories", &SocialNPCMenu::categories);
  fields.Required("questViewPrefab", &SocialNPCMenu::questViewPrefab);
}

void SocialNPCMenu::OnCreate() {
  exit->onClick.Add(this, [] {
    // This screen is closed before the overview is asked to open.
    EventBus::RaiseEvent(&INPCSocialUIHandler::CloseNPCSocial);
    EventBus::RaiseEvent(&events::ISocialUIHandler::ShowSocial);
  });
  for (std::size_t index = 0; index < categories.size(); ++index) {
    categories[index].Init(*this, [this, index] { OnClickCategory(static_cast<int>(index)); });
  }
  // Init has just hidden every panel, so the first one is shown by hand. Without tabs the index
  // stays at -1.
  if (!categories.empty()) {
    currentCategory = 0;
    categories.front().Show();
  }
  SetShown(questViewPrefab, false);
}

// The range check lets Init ask for the quests tab even when fewer than two tabs are set up; the
// call then changes nothing.
void SocialNPCMenu::OnClickCategory(int index) {
  if (index == currentCategory || index < 0 || index >= static_cast<int>(categories.size())) {
    return;
  }
  // Hiding needs the old index, so it comes before the assignment. At -1 there is no tab to hide.
  if (currentCategory >= 0) categories[currentCategory].Hide();
  currentCategory = index;
  categories[currentCategory].Show();
}

void SocialNPCMenu::Init(Ref<core::NPCData> newData) {
  data = newData;
  // CharacterToBefriend gives null when there is no hint, and the check of `data` keeps that from
  // matching a missing character.
  if (data && CharacterToBefriend() == data) OnClickCategory(kQuestsCategory);
  UpdateView();
}

void SocialNPCMenu::UpdateView() {
  if (!data) return;
  npcView->Init(data, false);
  npcDescription->SetText(data->ConversantDesc());

  // Conditions that are not QuestData are dropped before the copies are counted, so there is
  // exactly one view for each quest that is shown.
  std::vector<Ref<quests::QuestData>> quests;
  for (const Ref<core::QuestCondition>& each : data->Quests()) {
    if (const auto quest = each.As<quests::QuestData>()) quests.push_back(quest);
  }
  ResizeCopies(questViews, questViewPrefab, quests.size());
  for (std::size_t index = 0; index < quests.size(); ++index) {
    questViews[index]->Init(data, quests[index]);
  }
}

}  // namespace ui
