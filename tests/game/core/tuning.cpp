/*
 * Lays fixed values over shipped assets, so that tests can count on exact numbers. The table pairs
 * an asset's name with the inside of a JSON record, and UseTestTuning passes each pair to Retune,
 * which merges it into the shipped record and registers the result under the same name. Values in
 * the table depend on one another and on the tests: the three crops have growth stages that add up
 * to their whole time, such as 20 + 20 + 20 = 60 for the carrot, and the cleaning tests work out
 * their results from wood that burns for 30 seconds.
 */
#include "tests/game/core/tuning.h"

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/base/fields/value.h"

namespace tests {
namespace {

/// Each asset with the members that the tests count on. A test that counts on another value adds
/// it here, rather than on whatever the shipped content says today.
constexpr std::pair<std::string_view, std::string_view> kTuning[] = {
    // What a slot holds, and what burns, feeds or fertilises, and how much.
    {"items/wood", R"("maxCountOnSlot": 50, "isFuel": true, "timeBurning": 30,
                      "pollutionAir": 0.5, "convertTrash": "items/compost")"},
    {"items/charcoal", R"("isFuel": true)"},
    {"items/stone", R"("maxCountOnSlot": 50, "isFuel": false)"},
    {"items/pickaxe", R"("maxCountOnSlot": 1)"},
    {"items/berries", R"("addEnergy": 5, "timeAddEnergy": 1)"},
    {"items/carrot", R"("maxCountOnSlot": 30, "addEnergy": 8, "timeAddEnergy": 2)"},
    {"items/bread", R"("maxCountOnSlot": 30, "addEnergy": 40, "timeAddEnergy": 8)"},
    {"items/soup", R"("addEnergy": 80, "timeAddEnergy": 10)"},
    {"items/grow_mix", R"("isFertilizer": true, "fertilizerMultiplierGrow": 2,
                          "fertilizerMultiplierWater": 1.5, "pollutionGround": 0.3)"},

    // The player's energy, bag and equipment.
    {"player/profile", R"("maxEnergy": 100, "defoultCountAddEnergy": 1, "defoultTimeAddEnergy": 5,
        "countBuyEnergy": 100, "priceBuyEnergy": 20, "maxEnergySprint": 100,
        "addEnergySprintPerSecond": 5, "removeEnergySprintPerSecond": 10,
        "startSlotMainInventory": 8, "countAddSlot": 4, "countMaxSlotsOnMainInventory": 24,
        "itemPrice": "items/crystal", "price": 5, "factor": 2,
        "equipmentSlots": ["Body", "Tool", "Tool", "Hoverboard", "Food", "Food"])"},

    // Stations, and what the trader deals in.
    {"recipes/kiln/brick", R"("time": 20, "energy": 1, "levelBuild": 0,
        "resurces": [{"count": 2, "item": "items/stone"}],
        "result": {"count": 1, "item": "items/brick"})"},
    {"recipes/kiln/tea", R"("resurces": [{"count": 4, "item": "items/berries"},
                                         {"count": 1, "item": "items/water"}],
                            "result": {"count": 1, "item": "items/tea"})"},
    {"recipes/workbench/carrot_seeds", R"("timePlayerCraft": 2, "energy": 2,
        "resurces": [{"count": 1, "item": "items/carrot"}],
        "result": {"count": 2, "item": "items/carrot_seeds"})"},
    {"objects/workbench", R"("timeBuild": 4, "energy": 4)"},
    {"objects/trader", R"("recipes": ["recipes/trader/buys_carrot",
                                      "recipes/trader/sells_carrot_seeds"])"},
    {"recipes/trader/buys_carrot", R"("resurces": [{"count": 1, "item": "items/carrot"}],
                                      "result": {"count": 12, "item": "items/gold"})"},
    {"recipes/trader/sells_carrot_seeds", R"("resurces": [{"count": 10, "item": "items/gold"}],
                                             "result": {"count": 1, "item": "items/carrot_seeds"})"},

    // The garden: crops, and what the beds hold.
    {"recipes/crops/carrot", R"("energy": 1, "size": 1, "time": 60, "timesGrow": [20, 20, 20],
        "waterConsumptionInSecond": 30, "fertilizerConsumptionInSecond": 60,
        "harvest": {"min": 3, "max": 5}, "resurces": [{"count": 1, "item": "items/carrot_seeds"}],
        "result": {"count": 1, "item": "items/carrot"})"},
    {"recipes/crops/tomato", R"("energy": 1, "size": 1, "time": 180, "timesGrow": [60, 60, 60],
        "waterConsumptionInSecond": 45, "fertilizerConsumptionInSecond": 180,
        "harvest": {"min": 3, "max": 5}, "productivity": {"min": 3, "max": 4},
        "resurces": [{"count": 1, "item": "items/tomato_seeds"}],
        "result": {"count": 1, "item": "items/tomato"})"},
    {"recipes/crops/pumpkin", R"("energy": 1, "size": 1, "time": 360,
        "timesGrow": [120, 120, 120], "waterConsumptionInSecond": 60,
        "fertilizerConsumptionInSecond": 360)"},
    {"objects/crops/tomato", R"("minPollutionAirForGrow": 50)"},
    {"objects/crops/wheat", R"("minPollutionWaterForGrow": 20, "minPollutionGroundForGrow": 20,
        "minPollutionAirForGrow": 20)"},
    {"objects/garden_plot", R"("startCountWaterSlots": 1, "maxCountWaterInSlots": 10)"},
    {"objects/large_garden_bed", R"("startCountWaterSlots": 2, "maxCountWaterSlots": 4,
                                    "maxCountWaterInSlots": 30, "maxCountFertilizerSlots": 3)"},

    // The factory's line: a filter a minute.
    {"recipes/factory/filter", R"("time": 60, "result": {"count": 1, "item": "items/filter"})"},

    // The stock.
    {"objects/stock", R"("itemTypes": ["Resources", "Food"], "startCountOnStock": 50,
        "stepCountOnStock": 50, "upgrades": [
          {"resurces": [{"resurce": "items/wood", "minCount": 4, "maxCount": 4}]},
          {"resurces": [{"resurce": "items/plank", "minCount": 10, "maxCount": 10}]},
          {"resurces": [{"resurce": "items/brick", "minCount": 10, "maxCount": 10}]}])"},

    // Cleaning.
    {"objects/water_cleaner", R"("waterPollutionPerMinute": 25, "groundPollutionPerMinute": 0,
                                 "airPollutionPerMinute": 0)"},

    // Gathering.
    {"objects/stones/boulder", R"("durability": 3, "price": {"energy": 1},
        "resurces": {"resurces": [{"resurce": "items/stone", "minCount": 4, "maxCount": 7}]})"},
    {"objects/rubbish/tyres", R"("energyPickUpResurces": 1,
        "resurces": {"resurces": [{"resurce": "items/plastic", "minCount": 2, "maxCount": 4}]})"},
    {"objects/skip", R"("resurces": {"resurces": [
        {"resurce": "items/scrap", "minCount": 1, "maxCount": 1},
        {"resurce": "items/plastic", "minCount": 1, "maxCount": 1}]})"},
    {"objects/trees/birch", R"("growResurces": [{"resurces": []},
        {"resurces": [{"resurce": "items/wood", "minCount": 2, "maxCount": 3}]},
        {"resurces": [{"resurce": "items/wood", "minCount": 4, "maxCount": 6}]}])"},
};

}  // namespace

// Works on the top level of the record only. A member named in `members` replaces the shipped one
// whole, and the others stay as they were. Nested records and lists are not merged, so a change to
// one ingredient has to repeat the entire "resurces" list, and a change to the lower bound of
// "harvest" has to give the upper one too.
void Retune(std::string_view asset, std::string_view members) {
  engine::Assets& assets = engine::GetSystem<engine::Assets>();
  // The shipped record is read as text and parsed here, rather than loaded as an asset, because
  // the copy has to be in place before anything loads the asset.
  engine::Value record = engine::Value::Parse(assets.ReadFile(engine::AssetFileName(asset)));
  // In the format string, the doubled braces print as single ones and the middle pair takes the
  // members. For the stone this yields {"maxCountOnSlot": 50, "isFuel": false}, so `members` must
  // not bring outer braces of its own, nor end in a comma.
  engine::Value changes = engine::Value::Parse(fmt::format("{{{}}}", members));
  // The values can be moved out because `changes` is a local record that nothing reads afterwards.
  // For the stone, this sets the slot size and the fuel flag and leaves its other members, such as
  // its name and picture, as shipped.
  for (auto& [name, value] : changes.AsRecord()) record.Set(name, std::move(value));
  // The merged record goes in under the asset's own name, so recipes and objects that refer to it
  // by that name get the tuned copy without any change to them.
  assets.AddJson(asset, record.ToJson());
}

// Has to run before the first load of any asset in the table. A test that needs yet another value
// for itself can call Retune directly with the asset and the members.
void UseTestTuning() {
  // Each row names a different asset and Retune touches that asset alone, so the order of the rows
  // does not matter. A second row for the same asset would make it matter.
  for (const auto& [asset, members] : kTuning) Retune(asset, members);
}

}  // namespace tests
