/*
 * Runs a board of timed orders: it posts random offers, shows them to the player and turns a
 * chosen one into a quest. The posted offers live in questDatas and are saved with levelIndex.
 * Refilling goes through GenerateRandomQuests, where PostOffers counts offers and accepted orders
 * against the row for the level and GenerateRandomQuest draws each new one. Once a second Update
 * drops the offers that ran out. StartQuest, Delete and ResetQuests store the changed board
 * through UpdateProperties.
 */
#include "game/objects/orders/random_quest_object.h"

#include <algorithm>

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/time.h"
#include "engine/widgets/sprite.h"
#include "game/core/catalogue/all_npc_data.h"
#include "game/core/event_bus.h"
#include "game/core/inventory/inventory_kinds.h"
#include "game/core/items/item.h"
#include "game/core/items/item_manager.h"
#include "game/core/save/data.h"
#include "game/core/save/location_object.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/player/player_controller.h"
#include "game/quests/data/random_quest_data.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "game/session/save_manager.h"
#include "game/world/locations/level_manager.h"
#include "game/world/locations/location_data.h"

namespace objects {
namespace {

using core::QuestDataJSON;
using engine::Ref;

constexpr float kCheckSeconds = 1;      ///< Between looks at the offers' time.
constexpr double kRegenerateDelay = 1;  ///< Seconds from a change of the orders to new offers.
constexpr int kMaxDraws = 10;           ///< Of stacks for one offer.
constexpr int kFreeUnitPrice = 1;       ///< What an item without a price counts for in a draw,
constexpr int kFreeTopUpPrice = 10;     ///< and in the top-up.
constexpr double kRewardPerPrice = 1.5;
constexpr int kOfferBaseHours = 3;      ///< An offer runs out this many hours after it is posted,
constexpr int kOrderBaseHours = 18;     ///< an accepted order after this many,
constexpr int kOrderHoursPerLevel = 6;  ///< and this many more for each level of the order.

std::string HoursFromNow(int hours) {
  return core::Utility::ConvertToString(core::TimeTick::Now() + engine::TimeSpan::FromHours(hours));
}

// A missing catalogue, an unknown ID and a price of 0 all give ifFree. GenerateRandomQuest divides
// by the result, so a free item must not come back as 0.
int PriceOf(const core::FastItem& stack, int ifFree) {
  const Ref<core::ItemsData> catalogue = core::ItemManager::Items();
  const Ref<core::Item> item = catalogue ? catalogue->GetItemByID(stack.ID()) : nullptr;
  const int price = item ? item->Price() : 0;
  return price == 0 ? ifFree : price;
}

/// Offers are copies of the board's records, so they are known by what they hold.
bool IsSameOffer(const QuestDataJSON& one, const QuestDataJSON& other) {
  // Stacks must agree place by place, so the same stacks in another order make a different offer.
  const auto sameStacks = [](const std::vector<core::FastItem>& a,
                             const std::vector<core::FastItem>& b) {
    return std::ranges::equal(a, b, [](const core::FastItem& x, const core::FastItem& y) {
      return x.ID() == y.ID() && x.Count() == y.Count();
    });
  };
  return one.ConversantName == other.ConversantName && one.EndTime == other.EndTime &&
         one.Level == other.Level && sameStacks(one.Items, other.Items) &&
         sameStacks(one.Reward, other.Reward);
}

/// The orders that the player has accepted and not handed in, from any board.
std::vector<const QuestDataJSON*> ActiveOrders() {
  // The pointers lead into the quests' own data and serve only while those quests live. PostOffers
  // uses them within a single call.
  std::vector<const QuestDataJSON*> orders;
  for (const Ref<quests::Quest>& quest : quests::QuestsManager::AllActiveQuests()) {
    if (quest && quest->QuestData().QuestGroup == core::QuestGroup::OrderNPC) {
      orders.push_back(&quest->QuestData());
    }
  }
  return orders;
}

Ref<core::NPCData> CharacterByKey(std::string_view keyName) {
  const Ref<core::AllNPCData> characters = core::ItemManager::NPCData();
  return characters ? characters->GetNPCByKeyName(keyName) : nullptr;
}

}  // namespace

ENGINE_REGISTER(RandomQuestObject);

void RandomQuestLevel::Describe(engine::Fields<RandomQuestLevel>& fields) {
  fields.Required("level", &RandomQuestLevel::level);
  fields.Optional("countQuestsCurrentLevel", &RandomQuestLevel::countQuestsCurrentLevel);
  fields.Optional("countQuestsLastLevel", &RandomQuestLevel::countQuestsLastLevel);
  fields.Optional("countQuestsRandomLevel", &RandomQuestLevel::countQuestsRandomLevel);
}

void RandomQuestObject::Describe(engine::Fields<RandomQuestObject>& fields) {
  fields.Base<InteractiveObject>();
  fields.Optional("unlockLocation", &RandomQuestObject::unlockLocation);
  fields.Optional("unlockQuest", &RandomQuestObject::unlockQuest);
  fields.Optional("interactiveSprite", &RandomQuestObject::interactiveSprite);
  fields.Optional("icon", &RandomQuestObject::icon);
  fields.Optional("datas", &RandomQuestObject::datas);
  fields.Optional("randomQuestLevel", &RandomQuestObject::randomQuestLevel);
  fields.Optional("rewardGold", &RandomQuestObject::rewardGold);
  fields.Optional("upgrades", &RandomQuestObject::upgrades);
  fields.Optional("visual", &RandomQuestObject::visual);
}

// Its life

void RandomQuestObject::OnCreate() {
  InteractiveObject::OnCreate();
  core::EventBus::Subscribe(this);
}

void RandomQuestObject::OnDestroy() {
  InteractiveObject::OnDestroy();
  core::EventBus::Unsubscribe(this);
}

engine::Routine RandomQuestObject::IEStart() {
  co_await InteractiveObject::IEStart();
  // The visual is off until Regenerate has looked at the board, about a second later.
  SetActiveVisual(false);
  StartRoutine(Regenerate());
}

// Returns before anything is posted. The level and the orders are read only after the delay.
void RandomQuestObject::UpdateQuests() { StartRoutine(Regenerate()); }

engine::Routine RandomQuestObject::Regenerate() {
  co_await engine::Seconds(kRegenerateDelay);
  GenerateRandomQuests();
}

void RandomQuestObject::Update() {
  if (!isSpawned || !world::LevelManager::IsLoad()) return;
  time += engine::DeltaTime();
  if (time < kCheckSeconds) return;
  time = 0;
  RemoveExpired();
  const bool isUnlocked = IsUnlocked();
  // Only the step from locked to unlocked posts here. While the board stays unlocked, refills come
  // from RemoveExpired, Upgrade, Delete, ResetQuests or Regenerate.
  if (isUnlocked && !wasUnlocked) GenerateRandomQuests();
  wasUnlocked = isUnlocked;
}

void RandomQuestObject::RemoveExpired() {
  const engine::DateTime now = core::TimeTick::Now();
  bool isRemoved = false;
  // Runs from the end, since an erase shifts only the later entries, which have been checked
  // already. The index is signed: an empty board starts it at -1 and skips the loop.
  for (auto index = static_cast<std::ptrdiff_t>(questDatas.size()) - 1; index >= 0; --index) {
    // An unreadable time reads as the first day of the calendar, and is long gone.
    if ((core::Utility::ConvertToDateTime(questDatas[index].EndTime) - now).TotalSeconds() > 0) {
      continue;
    }
    questDatas.erase(questDatas.begin() + index);
    isRemoved = true;
  }
  if (!isRemoved) return;
  // Stored even when nothing is posted in their place, so that they do not come back.
  UpdateProperties();
  GenerateRandomQuests();
  SetActiveVisual(!questDatas.empty());
}

// Use

void RandomQuestObject::OnInteractive(Person person) {
  InteractiveObject::OnInteractive(person);
  const Ref<player::PlayerController> player = AsPlayer(person);
  // The base call serves every person, but the screen opens for a player only.
  if (!player) return;
  core::EventBus::RaiseEvent(&events::IRandomQuestsUIHandler::ShowRandomQuests,
                             Ref<RandomQuestObject>(this), player);
  quests::QuestsManager::UpdateQuests();
}

bool RandomQuestObject::IsContainsNPCOrder(std::string_view conversantName) const {
  return std::ranges::any_of(questDatas, [&](const QuestDataJSON& offer) {
    return offer.ConversantName == conversantName;
  });
}

core::Upgrade RandomQuestObject::GetUpgrade() const {
  // A level without an entry, such as level 3 with three upgrades, gives a default Upgrade instead
  // of a read past the end.
  const bool has = levelIndex >= 0 && levelIndex < static_cast<int>(upgrades.size());
  return has ? upgrades[levelIndex] : core::Upgrade{};
}

void RandomQuestObject::Upgrade() {
  // The number of generators sets the top level. With three in datas the top is 2, so level 1 goes
  // to 2 and level 2 stays; with none the level is held at 0.
  const int top = std::max(0, static_cast<int>(datas.size()) - 1);
  levelIndex = std::clamp(engine::SaturatedSum(levelIndex, 1), 0, top);
  UpdateProperties();
  UpdateUpgradeGameObjectView(levelIndex);
  quests::QuestsManager::UpdateQuests();
  // Must follow the change of levelIndex, by which PostOffers picks its row and generators.
  GenerateRandomQuests();
}

void RandomQuestObject::StartQuest(const QuestDataJSON& offer) {
  const auto found = std::ranges::find_if(
      questDatas, [&](const QuestDataJSON& each) { return IsSameOffer(each, offer); });
  // It may have run out while the screen showed it.
  if (found == questDatas.end()) return;
  // Copied first, because the erase makes found invalid. Once it is a quest, the order still
  // counts in PostOffers through ActiveOrders, so accepting it does not free a place of its level.
  QuestDataJSON order = *found;
  questDatas.erase(found);
  // The offer's time gives way to the order's own: level 2 gets 6 * 2 + 18 = 30 hours from now.
  order.EndTime = HoursFromNow(kOrderHoursPerLevel * order.Level + kOrderBaseHours);

  // Without a character for the key, the key itself appears in the texts. They are built before
  // order is moved away.
  const Ref<core::NPCData> npc = CharacterByKey(order.ConversantName);
  const std::string name = npc ? npc->ConversantName() : order.ConversantName;
  const std::string title = fmt::format("{} {}", engine::Translate("Quests", "Order"), name);
  const std::string description = engine::Translate("Quests", "OrderDesc", name);
  quests::QuestsManager::AddNewQuest(title, description, std::move(order), "");
  UpdateProperties();
  SetActiveVisual(!questDatas.empty());
}

void RandomQuestObject::Delete(const QuestDataJSON& offer) {
  const auto found = std::ranges::find_if(
      questDatas, [&](const QuestDataJSON& each) { return IsSameOffer(each, offer); });
  if (found == questDatas.end()) return;
  // Must come before the refill, so that PostOffers no longer counts this offer.
  questDatas.erase(found);
  GenerateRandomQuests();
  // Stored even when the board is too new to post another in its place.
  UpdateProperties();
}

void RandomQuestObject::ResetQuests() {
  // Once the board is empty, only accepted orders still count against the row.
  questDatas.clear();
  GenerateRandomQuests();
  UpdateProperties();
}

// Posting offers

bool RandomQuestObject::IsUnlocked() const {
  // Both conditions must hold, and one that is not set is passed. The location counts once the
  // save lists an object in it. The quest must have ended in success; being active is not enough.
  if (unlockLocation && session::SaveManager::GetData()
                            .Locations()
                            .ViewObjects(unlockLocation->LocationID())
                            .empty()) {
    return false;
  }
  return unlockQuest.empty() ||
         engine::GetQuestLog().State(unlockQuest) == engine::QuestState::Success;
}

void RandomQuestObject::GenerateRandomQuests() {
  // Regenerate comes here without looking at isSpawned, so the check stands here.
  if (!isSpawned) return;
  // A locked board still shows the offers that it had.
  if (IsUnlocked()) PostOffers();
  SetActiveVisual(!questDatas.empty());
}

void RandomQuestObject::PostOffers() {
  const int current = levelIndex;
  const int previous = std::max(current - 1, 0);
  const auto row = std::ranges::find(randomQuestLevel, current, &RandomQuestLevel::level);
  // A level without a row of its own posts nothing.
  if (row == randomQuestLevel.end()) return;

  std::vector<Ref<quests::RandomQuestData>> pool;
  for (const Ref<quests::RandomQuestData>& generator : datas) {
    if (generator && generator->Level() <= current) pool.push_back(generator);
  }

  const std::vector<const QuestDataJSON*> orders = ActiveOrders();
  const auto countOf = [&](auto isCounted) {
    const auto offers = std::ranges::count_if(questDatas, isCounted);
    const auto accepted = std::ranges::count_if(
        orders, [&](const QuestDataJSON* order) { return isCounted(*order); });
    return static_cast<int>(offers + accepted);
  };
  const auto ofLevel = [](int level) {
    return [level](const QuestDataJSON& data) { return data.Level == level; };
  };
  // Take a row of 2 current, 1 last and 5 random at level 3, with one level 3 offer posted. Then c
  // = 1, p = 1 and r = 5 - 1 - 1 - 1 = 2, so the random count includes the other two rather than
  // adding to them. A surplus makes c or p negative, and std::max keeps that from raising r. All
  // three are fixed before posting starts, so new offers do not change them.
  const int c = row->countQuestsCurrentLevel - countOf(ofLevel(current));
  const int p = row->countQuestsLastLevel - countOf(ofLevel(previous));
  const int r = row->countQuestsRandomLevel - std::max(c, 0) - std::max(p, 0) -
                countOf([&](const QuestDataJSON& data) {
                  return data.Level == current || data.Level == previous;
                });

  // A negative count runs no loop, and a level that no generator has posts nothing.
  const auto generate = [this](int count, int level) {
    const auto generator = std::ranges::find_if(
        datas, [level](const auto& each) { return each && each->Level() == level; });
    if (generator == datas.end()) return;
    for (int made = 0; made < count; ++made) GenerateRandomQuest(**generator);
  };
  generate(c, current);
  generate(p, previous);
  for (int made = 0; made < r && !pool.empty(); ++made) {
    GenerateRandomQuest(*engine::RandomOf(pool));
  }

  // When no place is open, the board is unchanged and is not stored again.
  if (c > 0 || p > 0 || r > 0) UpdateProperties();
}

void RandomQuestObject::GenerateRandomQuest(const quests::RandomQuestData& generator) {
  const quests::RandomValue& range = generator.PriceResources();
  // The price that the draws aim at. The range's maximum is a separate bound, which the total plus
  // one unit must stay below for a stack to be taken.
  const int value = range.GetValue();
  std::vector<core::FastItem> candidates;
  for (const quests::CraftObjectForQuest& source : generator.CraftObjects()) {
    if (!source.Data) continue;
    std::ranges::move(source.GetResources(static_cast<float>(value)),
                      std::back_inserter(candidates));
  }
  if (candidates.empty()) return;
  const std::string conversant = ChooseConversant();
  if (conversant.empty()) return;

  std::vector<core::FastItem> drawn;
  double total = 0;
  // Stops after kMaxDraws, or once the total passes value, so it can end on either side of it. A
  // candidate stays available and may be drawn again. A negative value draws nothing, and no offer
  // is made.
  for (int draw = 0; value >= 0 && draw < kMaxDraws; ++draw) {
    const core::FastItem candidate = engine::RandomOf(candidates);
    const int unit = PriceOf(candidate, kFreeUnitPrice);
    if (total + unit < range.Max()) {
      // With value 100 and a unit of 30, most is max(70, 30) / 30 = 2. With a unit of 80 it is
      // max(20, 80) / 80 = 1, so a dear item can still be asked for once.
      const int most = std::max(value - unit, unit) / unit;
      core::FastItem stack = candidate.Clone();
      stack.SetCount(engine::RandomRange(1, most + 1));
      total += static_cast<double>(unit) * stack.Count();
      drawn.push_back(std::move(stack));
    }
    if (total > value) break;
  }
  // Each stack may grow by one unit while the total stays below value. At value 100 and total 80,
  // a unit of 15 makes 95, and a following unit of 10 is passed over because it would make 105.
  // The loop goes on after a misfit, since a cheaper stack may still fit.
  if (total < value) {
    for (core::FastItem& stack : drawn) {
      const int unit = PriceOf(stack, kFreeTopUpPrice);
      if (total + unit >= value) continue;
      stack.SetCount(stack.Count() + 1);
      total += unit;
    }
  }
  if (drawn.empty()) return;

  // The draws may repeat an item, so they are gathered in one inventory, whose stacks become what
  // the offer asks for.
  core::InfinityInventory merged(0);
  for (const core::FastItem& stack : drawn) merged.AddItem(stack, true);

  QuestDataJSON offer(merged.GetFastItems(), core::QuestGroup::OrderNPC, core::QuestType::FindItem);
  // A level 2 offer stands for 2 + 3 = 5 hours. IsSameOffer compares this text, so changing it on
  // a posted offer would keep a copy on screen from being found.
  offer.EndTime = HoursFromNow(generator.Level() + kOfferBaseHours);
  offer.Level = generator.Level();
  // A total of 80 brings 1.5 * 80 = 120. Free items add to the total as well, at 1 a unit in the
  // draws and 10 in the top-up.
  if (rewardGold) {
    offer.Reward.push_back(rewardGold->GetFastItem(engine::ToInt(kRewardPerPrice * total)));
  }
  offer.ConversantName = conversant;
  offer.Relation = generator.Relation();
  questDatas.push_back(std::move(offer));
}

std::string RandomQuestObject::ChooseConversant() const {
  const Ref<core::AllNPCData> characters = core::ItemManager::NPCData();
  const Ref<core::NPCData> npc = characters ? characters->GetRandomOpened() : nullptr;
  // The empty key tells GenerateRandomQuest to post nothing.
  return npc ? npc->ConversantKeyName() : "";
}

void RandomQuestObject::SetActiveVisual(bool value) {
  for (const Ref<engine::Node>& shown : visual) {
    // Null entries are passed over, and a node already in the wanted state is not set again.
    if (shown && shown->IsActiveSelf() != value) shown->SetActive(value);
  }
}

// Its record

void RandomQuestObject::Spawn(const core::LocationObject& record) {
  // The offers go in before the base Spawn, so they are on the board while it runs.
  std::ranges::copy(record.Quests, std::back_inserter(questDatas));
  InteractiveObject::Spawn(record);
}

core::LocationObject RandomQuestObject::GetLocationObject() const {
  core::LocationObject record = InteractiveObject::GetLocationObject();
  record.TypeObject = core::TypeObject::Quests;
  record.Quests = questDatas;
  record.Level = levelIndex;
  // Replaces the inventory that the base put into the record with a single stack of one.
  if (rewardGold) record.Inventory = {rewardGold->GetFastItem(1)};
  return record;
}

}  // namespace objects
