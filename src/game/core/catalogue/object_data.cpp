/*
 * Answers questions about a kind of world object from its authored fields: which items it yields,
 * what an upgrade costs, how many may stand and what a further place costs. Describe binds the
 * data's names to the fields, and Validate states rules that the later lookups rest on, such as a
 * mine having more level entries than upgrades. Upgrade lookups go through AtLevel, and a stock
 * first turns its slot cap into a level with StockLevel. The object holds no player state itself:
 * the basket methods find that in the loaded save by id.
 */
#include "game/core/catalogue/object_data.h"

#include "engine/assets/localization.h"
#include "engine/audio/sound.h"
#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/widgets/sprite.h"
#include "game/core/catalogue/catalogue_list.h"
#include "game/core/save/data.h"
#include "game/core/save/loaded_save.h"

namespace core {
namespace {

constexpr std::string_view kTextTable = "Builds";
constexpr std::size_t kMostBuildCosts = 4;  ///< The rows of screens/FoundationMenu.

/// A level comes from the save, and may lie outside the list: the nearest entry stands in then.
template <class T>
T AtLevel(const std::vector<T>& byLevel, int level) {
  // An empty list gives T's default, which is 0 for factors and counts; the clamp below would
  // otherwise get an upper bound of -1.
  if (byLevel.empty()) return {};
  // With three entries, level 5 reads entry 2 and level -1 reads entry 0.
  return byLevel[engine::Clamp(level, 0, static_cast<int>(byLevel.size()) - 1)];
}

// Looked up at each call, so no reference into the save is kept here between calls.
save::BuildBasket& Basket() { return engine::GetSystem<LoadedSave>().GetData().BuildBasket(); }

}  // namespace

ENGINE_REGISTER(ObjectData);

void Price::Describe(engine::Fields<Price>& fields) {
  fields.Optional("energy", &Price::energy);
  fields.Optional("durabilityTool", &Price::durabilityTool);
}

void CountBuildOnLevelFarm::Describe(engine::Fields<CountBuildOnLevelFarm>& fields) {
  fields.Optional("count", &CountBuildOnLevelFarm::count);
  fields.Optional("levelFarm", &CountBuildOnLevelFarm::levelFarm);
}

// The strings are the names used in the data, so an odd spelling such as growResurces has to match
// there too. Only id and nameBuild are required. Both texts are keys of the table that NameBuild
// and DescriptionBuild translate from.
void ObjectData::Describe(engine::Fields<ObjectData>& fields) {
  fields.Required("id", &ObjectData::id);
  fields.Required("nameBuild", &ObjectData::nameBuild).KeyOf(kTextTable);
  fields.Optional("descriptionBuild", &ObjectData::descriptionBuild).KeyOf(kTextTable);
  fields.Optional("icon", &ObjectData::icon);
  fields.Optional("actionIcon", &ObjectData::actionIcon);
  fields.Optional("actionPickupHand", &ObjectData::actionPickupHand);
  fields.Optional("assetReferencePrefab", &ObjectData::assetReferencePrefab);
  fields.Optional("foundationOrParent", &ObjectData::foundationOrParent);
  fields.Optional("outlineColor", &ObjectData::outlineColor);
  fields.Optional("outlineWidth", &ObjectData::outlineWidth);

  fields.Optional("isGrowObject", &ObjectData::isGrowObject);
  fields.Optional("growResurces", &ObjectData::growResurces);
  fields.Optional("resurces", &ObjectData::resurces);
  fields.Optional("showMiniInventory", &ObjectData::showMiniInventory);
  fields.Optional("pickUpResurces", &ObjectData::pickUpResurces);
  fields.Optional("energyPickUpResurces", &ObjectData::energyPickUpResurces);

  fields.Optional("useDurability", &ObjectData::useDurability);
  fields.Optional("durability", &ObjectData::durability);
  fields.Optional("tools", &ObjectData::tools);
  fields.Optional("price", &ObjectData::price);
  fields.Optional("damageSounds", &ObjectData::damageSounds);
  fields.Optional("pollutionGround", &ObjectData::pollutionGround);
  fields.Optional("pollutionWater", &ObjectData::pollutionWater);
  fields.Optional("pollutionAir", &ObjectData::pollutionAir);

  fields.Optional("canBuild", &ObjectData::canBuild);
  fields.Optional("useFoundation", &ObjectData::useFoundation);
  fields.Optional("assetReferencePrefabFoundation", &ObjectData::assetReferencePrefabFoundation);
  fields.Optional("assetReferencefxBuild", &ObjectData::assetReferencefxBuild);
  fields.Optional("buildResurces", &ObjectData::buildResurces);
  fields.Optional("timeBuild", &ObjectData::timeBuild);
  fields.Optional("energy", &ObjectData::energy);
  fields.Optional("buildSounds", &ObjectData::buildSounds);
  fields.Optional("canRotate", &ObjectData::canRotate);
  fields.Optional("minLevelFarm", &ObjectData::minLevelFarm);
  fields.Optional("priceBuild", &ObjectData::priceBuild);
  fields.Optional("countBuildOnLevelFarms", &ObjectData::countBuildOnLevelFarms);
  fields.Optional("canBuySlot", &ObjectData::canBuySlot);
  fields.Optional("priceBuySlot", &ObjectData::priceBuySlot);
  fields.Optional("priceBuySlotFactor", &ObjectData::priceBuySlotFactor);

  fields.Optional("canCraft", &ObjectData::canCraft);
  fields.Optional("recipes", &ObjectData::recipes);
  fields.Optional("useFuel", &ObjectData::useFuel);
  fields.Optional("maxCountSlots", &ObjectData::maxCountSlots);
  fields.Optional("maxCountInSlot", &ObjectData::maxCountInSlot);

  fields.Optional("isGarden", &ObjectData::isGarden);
  fields.Optional("startCountWaterSlots", &ObjectData::startCountWaterSlots);
  fields.Optional("maxCountWaterSlots", &ObjectData::maxCountWaterSlots);
  fields.Optional("maxCountWaterInSlots", &ObjectData::maxCountWaterInSlots);
  fields.Optional("startCountFertilizerSlots", &ObjectData::startCountFertilizerSlots);
  fields.Optional("maxCountFertilizerSlots", &ObjectData::maxCountFertilizerSlots);
  fields.Optional("maxCountFertilizerInSlots", &ObjectData::maxCountFertilizerInSlots);

  fields.Optional("isStorage", &ObjectData::isStorage);
  fields.Optional("isStock", &ObjectData::isStock);
  fields.Optional("maxCountSlotsInInventory", &ObjectData::maxCountSlotsInInventory);
  fields.Optional("itemTypes", &ObjectData::itemTypes);
  fields.Optional("startCountOnStock", &ObjectData::startCountOnStock);
  fields.Optional("stepCountOnStock", &ObjectData::stepCountOnStock);

  fields.Optional("canUse", &ObjectData::canUse);
  fields.Optional("needResurces", &ObjectData::needResurces);

  fields.Optional("isGrow", &ObjectData::isGrow);
  fields.Optional("minPollutionGroundForGrow", &ObjectData::minPollutionGroundForGrow);
  fields.Optional("minPollutionWaterForGrow", &ObjectData::minPollutionWaterForGrow);
  fields.Optional("minPollutionAirForGrow", &ObjectData::minPollutionAirForGrow);

  fields.Optional("isDirtOrClearObject", &ObjectData::isDirtOrClearObject);
  fields.Optional("groundPollutionPerMinute", &ObjectData::groundPollutionPerMinute);
  fields.Optional("waterPollutionPerMinute", &ObjectData::waterPollutionPerMinute);
  fields.Optional("airPollutionPerMinute", &ObjectData::airPollutionPerMinute);

  fields.Optional("isMining", &ObjectData::isMining);
  fields.Optional("minigResurces", &ObjectData::minigResurces);
  fields.Optional("timeMiningPerSecond", &ObjectData::timeMiningPerSecond);
  fields.Optional("minMiningPollutionGround", &ObjectData::minMiningPollutionGround);
  fields.Optional("minMiningPollutionWater", &ObjectData::minMiningPollutionWater);
  fields.Optional("minMiningPollutionAir", &ObjectData::minMiningPollutionAir);
  fields.Optional("priseAddSlotMining", &ObjectData::priseAddSlotMining);
  fields.Optional("startSlotsMining", &ObjectData::startSlotsMining);
  fields.Optional("maxSlotsMining", &ObjectData::maxSlotsMining);

  fields.Optional("isFactoryStorage", &ObjectData::isFactoryStorage);
  fields.Optional("isFactoryProduction", &ObjectData::isFactoryProduction);
  fields.Optional("maxCountPollution", &ObjectData::maxCountPollution);
  fields.Optional("pollutionResurces", &ObjectData::pollutionResurces);
  fields.Optional("groundPollution", &ObjectData::groundPollution);
  fields.Optional("waterPollution", &ObjectData::waterPollution);
  fields.Optional("airPollution", &ObjectData::airPollution);

  fields.Optional("upgrades", &ObjectData::upgrades);
  fields.Optional("upgradesFactor", &ObjectData::upgradesFactor);
  fields.Optional("countsInSlotOnMinig", &ObjectData::countsInSlotOnMinig);
}

// Each rule is tested on its own and adds its own message, so one pass reports all that are
// broken.
void ObjectData::Validate(engine::Problems& problems) const {
  const auto require = [&](bool holds, const char* rule) {
    if (!holds) problems.emplace_back(rule);
  };
  require(id >= 0, "the id must not be negative");
  // A cost is rolled once to be shown and again to be charged.
  require(buildResurces.IsFixed() && needResurces.IsFixed() &&
              std::ranges::all_of(upgrades, &Upgrade::IsFixed),
          "costs must have equal minimum and maximum");
  require(buildResurces.resurces.size() <= kMostBuildCosts,
          "buildResurces has more entries than the site's menu has rows");

  // These use their inventory for something else, and a roll would fill it for free.
  const bool isCleaningBuilding = isDirtOrClearObject && (canBuild || useFuel);
  // Dirt with neither canBuild nor useFuel does not count as a cleaning building, so being dirt
  // does not by itself forbid resurces.
  const bool hasOwnInventory =
      IsStorageOrStock() || canCraft || isGarden || isMining || isCleaningBuilding;
  require(!hasOwnInventory || resurces.resurces.empty(),
          "containers, stations, beds, mines and cleaning buildings must have no resurces");

  // StockLevel divides the cap by the step and takes 1 off. A start of 10 with a step of 20 would
  // give level -1, which IsMaxUpgrade puts below the maximum even when no upgrades are listed; a
  // start equal to the step gives level 0.
  require(!isStock || (stepCountOnStock > 0 && startCountOnStock >= stepCountOnStock),
          "a stock's start count must be at least its step, which must be above 0");
  // Null for an empty list, and the rule below tests for that before it reads the recipe.
  const engine::Ref<RecipeData> first = recipes.empty() ? nullptr : recipes.front();
  // IsUnlock has to be false here: a recipe whose isUnlock is false is open without asking any
  // quest, as RecipeData::IsUnlockRecipe shows. With a build level of 0 as well, a new station has
  // something to make at once.
  require(!(canCraft || isGarden) || (first && !first->IsUnlock() && first->LevelBuild() == 0),
          "a station's first recipe must be unlocked");
  // Levels run from 0 to upgrades.size(), so three upgrades need four entries. With fewer, AtLevel
  // would quietly repeat the last entry at the top level.
  require(!isMining || countsInSlotOnMinig.size() > upgrades.size(),
          "a mine needs a countsInSlotOnMinig entry for each level");
  require(!isMining || timeMiningPerSecond > 0, "a mine needs a timeMiningPerSecond above 0");
  // The same count as for a mine. An empty list would make GetUpgradeFactor return 0.
  require(!isFactoryStorage || upgradesFactor.size() > upgrades.size(),
          "a factory storage needs an upgradesFactor entry for each level");
}

std::string ObjectData::NameBuild() const { return engine::Translate(kTextTable, nameBuild); }

std::string ObjectData::DescriptionBuild() const {
  return engine::Translate(kTextTable, descriptionBuild);
}

engine::Ref<engine::Sound> ObjectData::DamageSound() const {
  return engine::RandomOf(damageSounds);
}

engine::Ref<engine::Sound> ObjectData::BuildSound() const { return engine::RandomOf(buildSounds); }

// The list's order decides between two recipes for one item. A garden that lacks canCraft gets
// null here, even though it has recipes.
engine::Ref<RecipeData> ObjectData::GetRecipe(int itemID) const {
  if (!canCraft) return {};
  return FindFirst(recipes, [itemID](const RecipeData& recipe) { return recipe.Makes(itemID); });
}

// The roll decides only for an item that no recipe here makes; a craftable one is reported
// whatever the roll gives. The item must not be null, since its ID is read for the recipe search.
bool ObjectData::IsContainsItem(engine::Ref<Item> item) const {
  return RollsItem(item) || GetRecipe(item);
}

bool ObjectData::IsContainsItemAndNeedUpdate(int currentLevel, engine::Ref<Item> item) const {
  // A recipe of build level 2 counts at levels 0 and 1 but not at 2. Each recipe for the item is
  // tested, so a later one can count when the first is already within reach.
  const auto needsUpgrade = [&](const RecipeData& recipe) {
    return recipe.Makes(item->ID()) && currentLevel < recipe.LevelBuild();
  };
  return RollsItem(item) || (canCraft && FindFirst(recipes, needsUpgrade));
}

// Rolls the common list and, for a growing object, then the stages in turn until one holds the
// item. Any stage will do, because the kind does not know which stage a placed object has reached.
bool ObjectData::RollsItem(engine::Ref<Item> item) const {
  const auto givesItem = [&](const Resurces& list) { return list.GetResurces()->Contains(item); };
  return givesItem(resurces) || (isGrowObject && std::ranges::any_of(growResurces, givesItem));
}

// Entry 0 is the cost of leaving level 0. With three upgrades, level 3 is the maximum, and asking
// there would return the cost of entry 2 again, so check IsMaxUpgrade first.
std::vector<FastItem> ObjectData::GetUpgrade(int currentLevel) const {
  return AtLevel(upgrades, currentLevel).GetResurces();
}

// Entry 0 is the factor of level 0 itself, so this list is one longer than the list of costs.
float ObjectData::GetUpgradeFactor(int currentLevel) const {
  return AtLevel(upgradesFactor, currentLevel);
}

int ObjectData::GetUpgradeCountInSlotOnMining(int currentLevel) const {
  return AtLevel(countsInSlotOnMinig, currentLevel);
}

// With a step of 20, a cap of 20 is level 0, 40 is level 1, and 59 is still level 1 because the
// division drops the rest. The lower bound of 1 avoids a division by zero for kinds whose step is
// left at 0.
int ObjectData::StockLevel(int currentSlotCount) const {
  return std::max(currentSlotCount, 0) / std::max(stepCountOnStock, 1) - 1;
}

// With a step of 20 and two upgrades, a cap of 40 can still grow, and 60 is level 2, the maximum.
bool ObjectData::IsMaxUpgradeStock(int currentSlotCount) const {
  return IsMaxUpgrade(StockLevel(currentSlotCount));
}

// A cap below one step gives level -1, for which AtLevel returns the first cost.
std::vector<FastItem> ObjectData::GetUpgradeStock(int currentSlotCount) const {
  return GetUpgrade(StockLevel(currentSlotCount));
}

// Only an exact match counts: with levels 1 and 5 listed, level 3 gives 1, whatever level 1
// allows. If a level is listed twice, the first entry wins.
int ObjectData::GetMaxCountInLevel(int levelFarm) const {
  const auto found =
      std::ranges::find(countBuildOnLevelFarms, levelFarm, &CountBuildOnLevelFarm::levelFarm);
  return found == countBuildOnLevelFarms.end() ? 1 : found->count;
}

int ObjectData::GetNextCountUPLevel(int levelFarm) const {
  int allowedNow = 0;
  // This relies on the entries standing in rising order of level, since only those after the
  // current level's entry are considered.
  for (const CountBuildOnLevelFarm& entry : countBuildOnLevelFarms) {
    if (entry.levelFarm == levelFarm) allowedNow = entry.count;
    // With counts 1, 1 and 2 at levels 0, 1 and 2, asking from level 0 returns 2. A level that is
    // unlisted or allows 0 leaves allowedNow at 0, so the result is -1.
    if (allowedNow >= 1 && entry.count > allowedNow) return entry.levelFarm;
  }
  return -1;
}

int ObjectData::GetPriceUnlockBuild(int count, int maxCount) const {
  if (count <= maxCount) return priceBuySlot;
  // Converted before the subtraction, so that the difference cannot overflow an int.
  const double extraPlaces = static_cast<double>(count) - maxCount;
  // With a price of 100, a factor of 2 and a maxCount of 3, a count of 4 gives 200 and 5 gives
  // 400.
  return engine::ToInt(priceBuySlot * std::pow(priceBuySlotFactor, extraPlaces));
}

// The basket is asked by id alone, so two kinds with the same id would share an entry.
int ObjectData::GetCountInBacket() const { return Basket().GetCount(id); }

int ObjectData::GetLevelInBacket() const { return Basket().GetLevel(id); }

// Read what is needed from the result before calling RemoveOnBacket, which changes the basket.
const LocationObject* ObjectData::GetLocationObject() const {
  return Basket().GetLocationObject(id);
}

// It can be const because it alters the save and not this object.
void ObjectData::RemoveOnBacket() const { Basket().RemoveObject(id); }

}  // namespace core
