/*
 * Loads, checks and hands out catalogue items. Describe ties content keys to fields, Validate
 * lists the rules that an entry breaks, and GetFastItem and ConvertTrashItem turn an entry into
 * stacks that carry an id and type from the catalogue. Food goes through the same steps, adding
 * its own fields and rules to the base ones.
 */
#include "game/core/items/item.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/sprite.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"

namespace core {
namespace {

constexpr std::string_view kTextTable = "Items";
// Validate's message spells this limit out as well, so the two must change together.
constexpr int kMaxConvertTrashCount = 1000;

}  // namespace

ENGINE_REGISTER(Item);
ENGINE_REGISTER(FoodItem);

void Item::Describe(engine::Fields<Item>& fields) {
  fields.Required("id", &Item::id);
  fields.Required("nameItem", &Item::nameItem).KeyOf(kTextTable);
  fields.Optional("descriptionItem", &Item::descriptionItem).KeyOf(kTextTable);
  fields.Optional("icon", &Item::icon);
  fields.Optional("additiveIcon", &Item::additiveIcon);
  fields.Required("itemType", &Item::itemType);
  fields.Optional("rareItemType", &Item::rareItemType);
  fields.Optional("price", &Item::price);
  fields.Optional("useInRandomQuests", &Item::useInRandomQuests);
  fields.Optional("maxCountOnSlot", &Item::maxCountOnSlot);
  fields.Optional("isQuestItem", &Item::isQuestItem);

  fields.Optional("prefab", &Item::prefab);
  fields.Optional("positionOnHand", &Item::positionOnHand);
  fields.Optional("rotationOnHand", &Item::rotationOnHand);

  fields.Optional("isFuel", &Item::isFuel);
  fields.Optional("timeBurning", &Item::timeBurning);
  fields.Optional("isWater", &Item::isWater);
  fields.Optional("isFertilizer", &Item::isFertilizer);
  fields.Optional("fertilizerMultiplierWater", &Item::fertilizerMultiplierWater);
  fields.Optional("fertilizerMultiplierGrow", &Item::fertilizerMultiplierGrow);
  fields.Optional("pollutionGround", &Item::pollutionGround);
  fields.Optional("pollutionWater", &Item::pollutionWater);
  fields.Optional("pollutionAir", &Item::pollutionAir);

  fields.Optional("moneyType", &Item::moneyType);
  fields.Optional("iconMoney", &Item::iconMoney);
  fields.Optional("skinKey", &Item::skinKey);

  fields.Optional("countGarbageSort", &Item::countGarbageSort);
  fields.Optional("priceReturn", &Item::priceReturn);
  fields.Optional("timeSort", &Item::timeSort);

  fields.Optional("timeToStartTrash", &Item::timeToStartTrash);
  fields.Optional("groundPollutionPerMinute", &Item::groundPollutionPerMinute);
  fields.Optional("waterPollutionPerMinute", &Item::waterPollutionPerMinute);
  fields.Optional("airPollutionPerMinute", &Item::airPollutionPerMinute);
  fields.Optional("convertTrash", &Item::convertTrash);
  fields.Optional("convertTrashCount", &Item::convertTrashCount);

  fields.Optional("lifetimePerDay", &Item::lifetimePerDay);
}

// Testing goes on after a rule fails, so one pass reports all the problems of an entry. A rule
// written as "not A, or B" binds only items for which A holds.
void Item::Validate(engine::Problems& problems) const {
  const auto require = [&](bool holds, const char* rule) {
    if (!holds) problems.emplace_back(rule);
  };
  require(id >= 0, "the id must not be negative");
  require(bool(icon), "it needs an icon");
  // This is the cap of a plain Slot, and a cap of 0 would let nothing in.
  require(maxCountOnSlot > 0, "maxCountOnSlot must be above 0");
  // Stacks combine by id alone, which would lose the lifetime or the contents of one of them.
  require(maxCountOnSlot == 1 || !(lifetimePerDay > 0 || IsTrash()),
          "trash and items with a lifetime must stack to 1");
  // GetFastItem dates every hoverboard, so one with 0 days would expire the moment it is made.
  require(!IsHoverboard() || lifetimePerDay > 0, "a hoverboard needs a lifetime above 0");
  // Tested both ways: a plain Item of type Food fails, and so does a FoodItem of another type.
  require(IsFood() == (dynamic_cast<const FoodItem*>(this) != nullptr),
          "food, and nothing else, must be a FoodItem");
  require(!isFuel || timeBurning > 0, "fuel needs a timeBurning above 0");
  require(IsResources() || !(isWater || isFertilizer), "water and fertilizer must be Resources");
  require(!IsSkin() || !skinKey.empty(), "clothing needs a skinKey");
  require(!IsTrash() || countGarbageSort > 0, "trash needs a countGarbageSort above 0");
  // Only soft money is held to this; other money types pass whatever iconMoney holds.
  require(
      !IsMoney() || moneyType != MoneyType::Soft || iconMoney.size() == Utility::ORDER_MONEY.size(),
      "gold needs an iconMoney for each of its three denominations");
  // Trash, money and quest items pass without one, and ConvertTrashItem then returns nothing for
  // them.
  require(convertTrash || IsTrash() || IsMoney() || isQuestItem,
          "an item that can be dropped needs a convertTrash");
  // No lower bound is needed, because ConvertTrashItem lifts anything below 1 to 1.
  require(convertTrashCount <= kMaxConvertTrashCount, "convertTrashCount must be at most 1000");
}

// An undated stack gets an empty lifetime text, which HasLifetime reads as never expiring.
// Otherwise the date is fixed here, once for the whole stack: with lifetimePerDay at 0.5 it is
// twelve hours from now, whatever the count.
FastItem Item::GetFastItem(int count, FastItem::Additives additiveItems) const {
  if (!IsHoverboard() && lifetimePerDay <= 0)
    return {id, itemType, count, std::move(additiveItems)};
  const engine::DateTime expiry = TimeTick::Now() + engine::TimeSpan::FromDays(lifetimePerDay);
  return {id, itemType, count, std::move(additiveItems), expiry};
}

std::optional<FastItemAdditive> Item::ConvertTrashItem() const {
  if (!convertTrash) return std::nullopt;
  // The result carries the id and type of convertTrash, not of this item. A convertTrashCount of 3
  // gives 3 units, and 0 gives 1.
  return convertTrash->GetFastItemAdditive(std::max(convertTrashCount, 1));
}

std::string Item::NameItem() const { return engine::Translate(kTextTable, nameItem); }

std::string Item::DescriptionItem() const { return engine::Translate(kTextTable, descriptionItem); }

// A lifetimePerDay of 0.5 gives 43200. An item that never expires gives 0, not some large number.
float Item::LifetimePerSecons() const {
  return static_cast<float>(engine::TimeSpan::FromDays(lifetimePerDay).TotalSeconds());
}

void FoodItem::Describe(engine::Fields<FoodItem>& fields) {
  fields.Base<Item>();
  fields.Optional("addEnergy", &FoodItem::addEnergy);
  fields.Optional("timeAddEnergy", &FoodItem::timeAddEnergy);
  fields.Optional("addMaxEnergy", &FoodItem::addMaxEnergy);
  fields.Optional("timeAddMaxEnergy", &FoodItem::timeAddMaxEnergy);
}

void FoodItem::Validate(engine::Problems& problems) const {
  Item::Validate(problems);
  // 30 points over 10 seconds pass, at 3 a second; 25 over 10 leave a remainder of 5 and are
  // reported. The time is tested first because a remainder by 0 is undefined.
  if (timeAddEnergy > 0 && addEnergy % timeAddEnergy != 0) {
    problems.push_back(
        "energy is paid in whole points a second: timeAddEnergy must divide addEnergy");
  }
}

}  // namespace core
