/*
 * Turns each pick-up event into a staggered row of icon flights on the HUD. OnPickUpItem starts
 * one IEMoveItem routine per icon, each with a longer delay. A routine waits, makes its icon,
 * fades it in, moves it to the bag, fades it out and destroys it. The routines share no changing
 * state, so several pick-ups can overlap.
 */
#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/scene/time.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "game/core/event_bus.h"
#include "game/core/items/item_manager.h"
#include "game/core/utility.h"
#include "game/events/hud_handlers.h"

namespace ui {

using engine::Ref;
using engine::Vector3;

/// Lets the icons of picked-up items fly, one after another, from where they lay to the HUD's bag.
class ItemsGameplayView : public engine::Component, public events::IAddItemUIHundler {
 public:
  static void Describe(engine::Fields<ItemsGameplayView>& fields) {
    fields.Required("inventoryTransform", &ItemsGameplayView::inventoryTransform);
    fields.Required("itemPrefab", &ItemsGameplayView::itemPrefab);
    fields.Optional("timeMove", &ItemsGameplayView::timeMove);
  }

 private:
  static constexpr int kMostIcons = 15;  ///< Of one stack.
  static constexpr float kSecondsApart = 0.05f;
  static constexpr float kFadeSeconds = 0.15f;
  static constexpr float kScatter = 0.5f;  ///< World units each way.

  void OnCreate() override { core::EventBus::Subscribe(this); }

  void OnPickUpItem(Vector3 position, const core::FastItem& stack) override {
    OnPickUpItem(position, std::vector{stack});
  }

  void OnPickUpItem(Vector3 position, const std::vector<core::FastItem>& stacks) override {
    // The delay runs on across the stacks. For stacks of 20 and 3, 15 icons start from 0 to 0.70
    // seconds, and the other 3 from 0.75 to 0.85.
    float delay = 0;
    for (const core::FastItem& stack : stacks) {
      for (int icon = 0; icon < std::min(stack.Count(), kMostIcons); ++icon) {
        StartRoutine(IEMoveItem(position, stack, delay));
        delay += kSecondsApart;
      }
    }
  }

  // The parameters are taken by value because the routine goes on after its caller has returned;
  // references to the caller's stacks could dangle by then.
  engine::Routine IEMoveItem(Vector3 position, core::FastItem stack, float delay) {
    co_await engine::Seconds(delay);
    // The icon is made only after the wait, so icons still in the queue have no node.
    const Ref<engine::FadeGroup> icon = engine::Instantiate(itemPrefab, &GetNode());
    const Ref<engine::Node> node = &icon->GetNode();
    node->SetActive(true);
    node->GetInChildren<engine::Picture>()->SetSprite(
        core::ItemManager::Items()->GetItemByID(stack.ID())->Icon());

    position.x += engine::RandomRange(-kScatter, kScatter);
    position.z += engine::RandomRange(-kScatter, kScatter);
    // The world position is converted once, so a camera that moves during the flight does not
    // shift the path.
    const Vector3 start{core::Utility::WorldToScreenPosition(position), 0};
    node->SetPosition(start);
    co_await Fade(icon, 0, 1);

    const Vector3 end = inventoryTransform->Position();
    // The share stays below 1 inside the loop, and a flight time of 0 skips the loop, so nothing
    // is divided by zero.
    for (float elapsed = 0; elapsed < timeMove; elapsed += engine::DeltaTime()) {
      node->SetPosition(engine::Lerp(start, end, elapsed / timeMove));
      co_await engine::NextFrame();
    }
    // The last frame seldom falls exactly on the end, so the icon is set there before it fades.
    node->SetPosition(end);
    co_await Fade(icon, 1, 0);
    node->Destroy();
  }

  static engine::Routine Fade(Ref<engine::FadeGroup> icon, float from, float to) {
    for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += engine::DeltaTime()) {
      icon->SetAlpha(engine::Lerp(from, to, elapsed / kFadeSeconds));
      co_await engine::NextFrame();
    }
    // The loop stops short of the full share, so the final alpha is set outright.
    icon->SetAlpha(to);
  }

  Ref<engine::Node> inventoryTransform;  ///< Where the icons fly to.
  Ref<engine::FadeGroup> itemPrefab;     ///< With a picture on it or below it.
  float timeMove = 2;                    ///< Seconds of one flight.
};

ENGINE_REGISTER(ItemsGameplayView);

}  // namespace ui
