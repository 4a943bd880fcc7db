// The calls that start and end lessons. The regular overlay is one of the host's menus; the hand
// overlay, for hints over things in the world, is a second copy kept apart from them.

#include "game/events/quest_handlers.h"
#include "game/quests/dialogue/dialogue_events.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/screens/tutorial/tutorial_menu.h"

namespace ui {
namespace {

using Steps = std::vector<quests::TutorialQuestUIStage>;

class TutorialHandlers : public MenuHandlers, public events::ITutorialHandler {
  void ShowTutorial(const Steps& steps) override {
    // The lesson that runs already is not begun again, as when the thing it is about is selected
    // once more: it would take the controls from a player who is using them as it asks.
    const engine::Ref<TutorialMenu> running = Host().GetActiveMenu<TutorialMenu>();
    if (running && running->Steps() == steps) return;
    if (const engine::Ref<TutorialMenu> menu = Host().Open<TutorialMenu>()) {
      menu->Init(steps, false);
    }
  }

  void CloseTutorial() override { Host().Close<TutorialMenu>(); }

  void ShowHandTutorial(const Steps& steps) override {
    if (quests::DialogueEvents::IsDialogue()) return;
    const engine::Ref<TutorialMenu> regular = Host().GetActiveMenu<TutorialMenu>();
    if (regular && regular->IsActive()) return;
    if (hand) {
      hand->Open();
    } else {
      hand = Host().OpenApart<TutorialMenu>();
      if (!hand) return;
    }
    hand->Init(steps, true);
  }

  void CloseHandTutorial() override {
    Host().CloseApart(hand);
    hand = nullptr;
  }

  engine::Ref<TutorialMenu> hand;
};

const bool kIsAdded = MenuHandlers::Add<TutorialHandlers>();

}  // namespace
}  // namespace ui
