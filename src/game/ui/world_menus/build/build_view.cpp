/*
 * Fills one card of the build menu from a building kind and works out which lock it shows. Init
 * stores the kind, and UpdateView derives the rest: the farm level comes from the order board, the
 * standing count from the spawned objects, the stored count from the kind. The level lock is
 * tested first and the count lock only when that one is open, so at most one of them writes the
 * lock text. UpdateView reads the kind unchecked, so Init has to come first.
 */
#include "game/ui/world_menus/build/build_view.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/object_data.h"
#include "game/objects/interactive_game_object.h"
#include "game/objects/orders/random_quest_object.h"

namespace ui {
namespace {

using engine::Translate;

/// With its construction sites.
int CountStanding(const core::ObjectData& kind) {
  // Kinds are compared by ID, and an object without data is passed over before its ID would be
  // read.
  const auto all = objects::InteractiveObject::AllOf<objects::InteractiveGameObject>();
  return static_cast<int>(std::ranges::count_if(all, [&](const auto& object) {
    return object->IsSpawned() && object->Data() && object->Data()->ID() == kind.ID();
  }));
}

/// Players count the farm's levels from 1.
int ShownLevel(int farmLevel) { return farmLevel + 1; }

}  // namespace

ENGINE_REGISTER(BuildView);

void BuildView::Describe(engine::Fields<BuildView>& fields) {
  fields.Required("title", &BuildView::title);
  fields.Required("description", &BuildView::description);
  fields.Required("lockGo", &BuildView::lockGo);
  fields.Required("lockText", &BuildView::lockText);
  fields.Required("backetGo", &BuildView::backetGo);
  fields.Required("backetText", &BuildView::backetText);
  fields.Required("image", &BuildView::image);
  fields.Required("animationGO", &BuildView::animationGO);
  fields.Required("selected", &BuildView::selected);
}

void BuildView::OnCreate() { GetComponent<engine::Button>()->onClick.Add(this, &BuildView::Click); }

void BuildView::Init(engine::Ref<core::ObjectData> kind) {
  buildData = kind;
  UpdateView();
}

void BuildView::UpdateView() {
  image->SetSprite(buildData->Icon());
  title->SetText(buildData->NameBuild());
  description->SetText(buildData->DescriptionBuild());

  // Cleared up front, because a helper that returns early, or is not called, leaves its flags as
  // they were. A card that goes from count-locked to level-locked would otherwise keep its old
  // price.
  isCanHelp = isCanBuySlot = isLockLevel = isLockCount = false;
  priceUnlockCount = 0;
  if (const auto board = objects::RandomQuestObject::First()) {
    UpdateLevelLock(board->LevelIndex());
    if (!isLockLevel) UpdateCountLock(board->LevelIndex());
  }

  const int stored = buildData->GetCountInBacket();
  isBacket = stored > 0;
  backetText->SetText(Translate("UI", "AvailableBacket", stored));
  backetGo->SetActive(isBacket);
  // A stored building hides the lock, but the flags stay set, so IsLockLevel() can be true with no
  // lock in sight.
  lockGo->SetActive(!isBacket && (isLockLevel || isLockCount));
  SetSelected(false);
}

void BuildView::UpdateLevelLock(int farmLevel) {
  // Levels count from 0 here. With a minimum of 3, levels 0 to 2 are locked, and the text asks for
  // level 4.
  isLockLevel = farmLevel < buildData->MinLevelFarm();
  if (!isLockLevel) return;
  isCanHelp = true;
  lockText->SetText(Translate("UI", "LockLevelBuild", ShownLevel(buildData->MinLevelFarm())));
}

void BuildView::UpdateCountLock(int farmLevel) {
  const int count = CountStanding(*buildData);
  const int limit = buildData->GetMaxCountInLevel(farmLevel);
  // With a limit of 2, the second building already locks the card, and the text shows 2/2.
  isLockCount = count >= limit;
  if (!isLockCount) return;

  const int nextLevel = buildData->GetNextCountUPLevel(farmLevel);
  const std::string counts = fmt::format("{}/{}", count, limit);
  // A negative next level means that no level is left to name, so the text gives the counts alone.
  isCanHelp = nextLevel >= 0;
  lockText->SetText(isCanHelp ? Translate("UI", "LockLevelBuildCountAndNeedLevelFarm", counts,
                                          ShownLevel(nextLevel))
                              : Translate("UI", "LockLevelBuildCount", counts));
  isCanBuySlot = buildData->CanBuySlot();
  priceUnlockCount = buildData->GetPriceUnlockBuild(count, limit);
}

}  // namespace ui
