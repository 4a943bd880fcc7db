/*
 * Gives a dropped pile a time limit. `Spawn` writes the moment of spoiling, which lies ahead, into
 * the spawn time. Once `Update` sees it pass, it sets `isTrash`, converts the contents and from
 * then on runs the base class's pollution. Until then the base update is not reached, so its
 * minute stamp cannot overwrite the deadline.
 */
#include "game/objects/dirt/interactive_player_dirt.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "game/core/items/item_manager.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/player/player_controller.h"
#include "game/player/states/inventory_interact_state.h"
#include "game/player/states/pick_up_item_state.h"

namespace objects {
namespace {

using core::FastItem;
using core::ItemManager;
using core::TimeTick;
using engine::Ref;

constexpr float kForever = 2147483648.0f;  ///< Seconds.

/// What the stack becomes inside a bag, if anything.
std::optional<core::FastItemAdditive> GarbageOf(const FastItem& stack) {
  const Ref<core::Item> item = ItemManager::Items()->GetItemByID(stack.ID());
  std::optional<core::FastItemAdditive> garbage = item ? item->ConvertTrashItem() : std::nullopt;
  if (!garbage) {
    engine::LogError("Item {} dont convert to trash", stack.ID());
    return std::nullopt;
  }
  // Garbage of 3 pieces per item, from a stack of 5, makes 15. The product stops at the limit of
  // its type instead of overflowing.
  garbage->SetCount(engine::SaturatedProduct(garbage->Count(), stack.Count()));
  return garbage;
}

}  // namespace

ENGINE_REGISTER(InteractivePlayerDirt);

void InteractivePlayerDirt::Describe(engine::Fields<InteractivePlayerDirt>& fields) {
  fields.Base<InteractiveDirt>();
  fields.Optional("onTrash", &InteractivePlayerDirt::onTrash);
}

void InteractivePlayerDirt::Spawn(FastItem fitem) {
  // The item is looked up before the stack is moved away in the next statement.
  const Ref<core::Item> item = ItemManager::Items()->GetItemByID(fitem.ID());
  AddItemsSilently({std::move(fitem)});
  // Trash gets a date one second in the past, so `IsTrash` holds at once. An item that keeps 300
  // seconds gets one 300 seconds ahead.
  const float keeps = item->IsTrash() ? -1 : item->TimeToStartTrash();
  timeSpawn = core::Utility::ConvertToString(TimeTick::Now().AddSeconds(keeps));
  Spawn();
}

bool InteractivePlayerDirt::IsTrash() const {
  // The date alone would not do: the minute's stamp moves it up to the present.
  return isTrash || (TimeSpawn() != engine::DateTime() && TimeTick::Now() > TimeSpawn());
}

float InteractivePlayerDirt::TimeToTrash() const {
  return static_cast<float>((TimeSpawn() - TimeTick::Now()).TotalSeconds());
}

float InteractivePlayerDirt::AllTimeToTrash() const {
  // The first slot speaks for the whole pile. An empty one gets a huge but finite time, which
  // `TimeProgress` can still divide by.
  const Ref<core::Slot> first = GetInventory().GetFirstSlot();
  return first ? first->GetItem()->TimeToStartTrash() : kForever;
}

void InteractivePlayerDirt::OnInteractive(Person person) {
  currentPerson = person;
  const Ref<player::PlayerController> player = AsPlayer(person);
  if (!player) return;

  // This asks the flag and not `IsTrash()`: a pile whose time has passed still opens as an
  // inventory until `Update` has converted it.
  if (isTrash) {
    player->ChangeState<player::PickUpItemState>(player::PickUpItemTransition(this));
  } else {
    player->ChangeState<player::InventoryInteractState>(player::InventoryInteractTransition(this));
  }
}

void InteractivePlayerDirt::Update() {
  if (!isSpawned || isDead || !IsTrash()) return;
  // The flag is not among the described fields, so a restored pile of trash passes through here
  // once more, and the signal fires again.
  if (!isTrash) {
    isTrash = true;
    StainGrass();
    RespawnToTrash();
    onTrash();
  }
  InteractiveDirt::Update();
}

void InteractivePlayerDirt::RespawnToTrash() {
  auto contents = std::make_unique<core::InfinityInventory>(0);
  FastItem::Additives newTrash;
  // Stacks of trash move over as they are, and the others become additives of one bag. Two stacks
  // of trash and three of food, each with a garbage form, end as two stacks and a bag with three
  // entries.
  for (const FastItem& stack : GetInventory().GetFastItems()) {
    if (stack.GetItemType() == core::ItemType::Trash) {
      contents->AddItem(stack, false);
    } else if (const auto garbage = GarbageOf(stack)) {
      newTrash.push_back(*garbage);
    }
  }
  // A pile that holds nothing but trash keeps its inventory, so converting it again changes
  // nothing.
  if (newTrash.empty()) return;

  contents->AddItem(GetBagTrash(std::move(newTrash)), false);
  UpdateInventory(std::move(contents));
  UpdateProperties();
}

FastItem InteractivePlayerDirt::GetBagTrash(FastItem::Additives newTrash) {
  // The bag is picked by the number of entries, not of pieces, and that number is read before the
  // list is moved.
  const Ref<core::Item> bag = ItemManager::Items()->GetItemTrash(static_cast<int>(newTrash.size()));
  return bag->GetFastItem(1, std::move(newTrash));
}

}  // namespace objects
