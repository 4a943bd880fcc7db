/*
 * Tests a garden plot: planting into cells, growth, water use, the sign for what holds plants
 * back, and boosting. The fixture spawns a plot in its constructor and gives tests two ways to
 * pass time: Live moves the clock and the frames together, while Reopen destroys the plot, moves
 * just the clock and rebuilds everything from the records. What a plot does after Reopen therefore
 * shows how it catches up on time spent closed.
 */
#include "game/core/catalogue/object_data.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/objects/garden/grow_garden_object.h"
#include "game/objects/garden/mini_gardended_object.h"
#include "tests/game/world/level_test.h"

namespace objects {
namespace {

using core::LocationObject;
using engine::Ref;
using engine::Vector3;

constexpr Vector3 kMiddle{20, 0, 20};

/// A plot of the garden zone, on a corner of the level's grid. In the tests' tuning, a carrot takes
/// three stages of 20 s, and a unit of water lasts it 30 s.
class GardenPlot : public tests::LevelTest {
 protected:
  GardenPlot() {
    Enter();
    plot = Make("plot")->Get<MiniGardendedObject>();
    // Set before Spawn, so that the plot is registered at this place and not at the origin.
    plot->GetNode().SetPosition(kMiddle);
    plot->Spawn();
    Live(2);
  }

  // Only instantiates the template. The caller still has to call Spawn, with a record when
  // restoring or without one for a new object.
  static Ref<engine::Node> Make(const std::string& name) {
    return engine::LoadAsset<engine::Node>("templates/objects/garden/" + name)->Instantiate();
  }
  static std::vector<Ref<GrowGardenObject>> Plants() {
    return InteractiveObject::AllOf<GrowGardenObject>();
  }
  static Ref<GrowGardenObject> PlantOf(const std::string& kind) {
    for (const Ref<GrowGardenObject>& plant : Plants()) {
      if (plant->Data()->Name() == "objects/crops/" + kind) return plant;
    }
    return {};
  }

  void Plant(const std::string& crop) {
    plot->StartGrow(*player::PlayerManager::GetPlayerController(),
                    engine::LoadAsset<core::RecipeData>("recipes/crops/" + crop));
  }
  void Supply(const std::string& item, int count) {
    plot->Supplies().UpdateInventory({Stack(item, count)});
  }
  int Water() { return plot->WaterInventory().GetAllCount(); }

  void Live(int seconds) {
    for (int second = 0; second < seconds; ++second) {
      // The clock and the frames advance by the same second in turn, so time measured by either
      // one agrees.
      PassSeconds(1);
      StepSeconds(1);
    }
  }

  /// Brings the plot and its plants back from their records, so many seconds later, as the level
  /// does: the plants at the root, each where it stood.
  void Reopen(double after, const std::function<void(LocationObject&)>& edit = {}) {
    const auto saved = Locations().ViewObjects(kPlace);
    // A copy, because edit changes the records in place and destroying or spawning objects may
    // touch the saved list during the loop.
    std::vector<LocationObject> records(saved.begin(), saved.end());
    if (edit) std::ranges::for_each(records, edit);
    plot->GetNode().DestroyNow();
    PassSeconds(after);
    for (const LocationObject& record : records) {
      const bool isPlot = record.TypeObject == core::TypeObject::GardenBed;
      const Ref<engine::Node> node = Make(isPlot ? "plot" : "crops/" + CropOf(record));
      node->Get<InteractiveObject>()->Spawn(record);
      // Points the fixture at the new plot. References to plants taken before Reopen are stale by
      // then, so tests look the plants up again.
      if (isPlot) plot = node->Get<MiniGardendedObject>();
    }
    // Slightly over a second, so that work done once a second runs at least once before the
    // checks.
    StepSeconds(1.2);
  }

  static std::string CropOf(const LocationObject& record) {
    for (const char* crop : {"carrot", "wheat", "tomato", "pumpkin"}) {
      const auto kind = engine::LoadAsset<core::ObjectData>(std::string("objects/crops/") + crop);
      if (kind->ID() == record.ObjectID) return crop;
    }
    // No crop has this object ID.
    return "";
  }

  Ref<MiniGardendedObject> plot;
};

TEST_F(GardenPlot, EachPlantingTakesOneCellAndComesBackToItAfterARestart) {
  Supply("water", 10);
  for (const char* crop : {"carrot", "wheat", "tomato", "pumpkin"}) Plant(crop);
  // MaxCount is the number of cells still free: the plot has two by two, and four plantings leave
  // 0.
  EXPECT_EQ(plot->MaxCount(), 0);
  EXPECT_EQ(plot->CountGrowing(), 4);
  Live(10);

  std::map<std::string, Vector3> places;
  for (const Ref<GrowGardenObject>& plant : Plants()) {
    EXPECT_FALSE(plant->GlobalID().empty());
    places[plant->Data()->Name()] = plant->GetNode().Position();
  }
  EXPECT_EQ(places.size(), 4);

  Reopen(35);
  EXPECT_EQ(plot->MaxCount(), 0);
  ASSERT_EQ(plot->CurrentGrows().size(), 4);
  for (const Ref<GrowGardenObject>& plant : Plants()) {
    EXPECT_EQ(plant->GetNode().Position(), places[plant->Data()->Name()]);
    EXPECT_EQ(plot->CellAt(plant->GetNode().Position())->GO(), Ref(&plant->GetNode()));
  }
  // Each kept its own crop's times: 10 s before and 35 s closed.
  EXPECT_NEAR(PlantOf("carrot")->CurrentTime(), 46, 2);
  // The carrot is at about 10 + 35 + 1.2 = 46 s. With stages of 20 s that falls in the third, from
  // 40 to 60 s, while the slower pumpkin still shows an earlier model.
  EXPECT_EQ(PlantOf("carrot")->CurrentStage().model->Name(), "Budding");
  EXPECT_EQ(PlantOf("pumpkin")->CurrentStage().model->Name(), "Sprout");
}

TEST_F(GardenPlot, CellsAreCountedFromTheCornerInWholeCells) {
  struct Case {
    Vector3 offset;
    std::optional<engine::Vector2Int> cell;
  };
  for (const Case& each : std::vector<Case>{
           {{-0.5f, 0, -0.5f}, {{0, 0}}},
           {{-1, 0, -1}, {{0, 0}}},
           {{0, 0, 0}, {{1, 1}}},  // The middle belongs to the far cell.
           {{0.99f, 0, -0.01f}, {{1, 0}}},
           {{1.01f, 0, 0}, std::nullopt},
           {{-1.01f, 0, 0.5f}, std::nullopt},
       }) {
    // The corner is one unit below the middle on each axis, so an offset of 0.99 gives 1.99 and
    // cell 1. An offset of -1.01 gives -0.01, which must round down to -1 and fall outside;
    // cutting off the fraction would wrongly give cell 0.
    GridObject* cell = plot->CellAt(kMiddle + each.offset);
    ASSERT_EQ(cell != nullptr, each.cell.has_value()) << each.offset.x << " " << each.offset.z;
    if (cell) EXPECT_EQ(cell->GetPosition(), *each.cell);
  }
}

TEST_F(GardenPlot, ItBurnsWaterEachSecondForEachGrowingPlantAndCatchesUpByTheDeviceClock) {
  Supply("water", 3);
  Plant("carrot");
  Live(1);
  // WaterCount already holds a fraction from the first second, so the test measures the
  // difference: one plant for 3 s at 30 s a unit adds 0.1.
  const float before = plot->WaterCount();
  Live(3);
  EXPECT_NEAR(plot->WaterCount() - before, 3.0f / 30, 1e-4);

  // A minute closed is two units for one carrot.
  Reopen(60);
  // The carrot has used 4 + 60 + 1.2 = 65.2 s of water, which is two whole units and a part of the
  // third, leaving 1 of 3.
  EXPECT_EQ(Water(), 1);
}

TEST_F(GardenPlot, ARecordWithoutAStampOwesNoWater) {
  Supply("water", 3);
  Plant("carrot");
  // Ten minutes would cost 20 units, far more than the 3 supplied. Without a stamp the time away
  // is not charged, and the second or so after loading uses up no whole unit.
  Reopen(600, [](LocationObject& record) { record.LastTimeUpdate.clear(); });
  EXPECT_EQ(Water(), 3);
}

TEST_F(GardenPlot, OneSignShowsWhatHoldsThePlantsBackFirst) {
  Plant("wheat");
  const Ref<GrowGardenObject> wheat = Plants()[0];
  struct Case {
    bool water;
    float waterClean, groundClean, airClean;
    GardenHoldback shown;
    const char* sign;
  };
  // In the first three rows several things are wrong at once, and the sign must name the first in
  // order: missing water, dirty water, soil, then air.
  for (const Case& each : std::vector<Case>{
           {false, 0, 0, 0, GardenHoldback::NoWater, "Thirst"},
           {true, 0, 100, 0, GardenHoldback::WaterPollution, "MurkyWater"},
           {true, 100, 0, 0, GardenHoldback::GroundPollution, "SpoiledSoil"},
           {true, 100, 100, 0, GardenHoldback::AirPollution, "Smog"},
           {true, 100, 100, 100, GardenHoldback::None, nullptr},
       }) {
    if (each.water) Supply("water", 1);
    // The tests' wheat asks for a little cleanliness of each kind.
    wheat->GetPollutionWaterOnZone = [=] { return each.waterClean; };
    // Capturing by value copies the whole row into the function, so it stays valid after the
    // loop's temporary list is gone.
    wheat->GetPollutionGroundOnZone = [=] { return each.groundClean; };
    wheat->GetPollutionAirOnZone = [=] { return each.airClean; };
    Step();
    EXPECT_EQ(plot->Holdback(), each.shown) << each.sign;
    for (const char* sign : {"Thirst", "MurkyWater", "SpoiledSoil", "Smog"}) {
      // The null check comes first because a std::string cannot be built from null. In the last
      // row it makes every sign expected to be off.
      EXPECT_EQ(plot->GetNode().Find(sign)->IsActive(), each.sign && std::string(each.sign) == sign)
          << sign;
    }
  }
}

TEST_F(GardenPlot, BoostingRipensEveryPlantAndLeavesNothingToPayOrWaitFor) {
  Supply("water", 5);
  Plant("carrot");
  Plant("wheat");
  Live(2);
  EXPECT_GT(plot->GetPriceBoost(), 0);
  EXPECT_GT(plot->GetMaxTimeGrow(), 0);

  plot->Boost();
  EXPECT_FALSE(plot->IsGrowing());
  EXPECT_EQ(plot->GetPriceBoost(), 0);
  EXPECT_EQ(plot->GetMaxTimeGrow(), 0);
}

}  // namespace
}  // namespace objects
