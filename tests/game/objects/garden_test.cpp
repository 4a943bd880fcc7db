/*
 * Runs a garden bed through planting, growth, thirst, pollution, boosts, harvests, saving and
 * removal. The fixture spawns one bed; its helpers stock it, plant in it and move time on, and the
 * tests then read the bed, its plants or the saved records. Reopen destroys the bed and points
 * `bed` at a new one, so plants must be looked up again after it. Moving the clock alone stands
 * for an absence, and moving it together with frames for play.
 */
#include "engine/platform/preferences.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/utility.h"
#include "game/objects/garden/garden_bed.h"
#include "game/objects/garden/grow_garden_object.h"
#include "game/objects/grid/movement_build_object.h"
#include "game/online/notifications/notification_manager.h"
#include "game/player/states/move_state.h"
#include "game/player/states/object_extraction_state.h"
#include "tests/game/world/level_test.h"

namespace objects {
namespace {

using core::LocationObject;
using engine::Ref;
using testing::HasSubstr;
using testing::Not;
using tests::IsNear;

/// A large bed, of four plots by two. In the tests' tuning, a carrot takes three stages of 20 s,
/// and a unit of water lasts it 30 s.
class Garden : public tests::LevelTest {
 protected:
  Garden() {
    Enter();
    bed = Make("large_bed")->Get<GardenBed>();
    bed->GetNode().SetPosition({20, 0, 20});
    bed->Spawn();
    Live(2);
  }

  static Ref<engine::Node> Make(const std::string& name) {
    return engine::LoadAsset<engine::Node>("templates/objects/garden/" + name)->Instantiate();
  }
  static Ref<player::PlayerController> Player() {
    return player::PlayerManager::GetPlayerController();
  }
  static std::vector<Ref<GrowGardenObject>> Plants() {
    return InteractiveObject::AllOf<GrowGardenObject>();
  }

  void Plant(const std::string& crop, int count) {
    bed->StartGrow(*Player(), engine::LoadAsset<core::RecipeData>("recipes/crops/" + crop), count);
  }
  void Supply(const std::string& item, int count) {
    bed->Supplies().UpdateInventory({Stack(item, count)});
  }
  int Water() { return bed->Supplies().WaterInventory().GetAllCount(); }

  /// Frames and the clock together.
  void Live(int seconds) {
    // Goes one second at a time, clock first, so that the plants see the small steps of play and
    // not one long gap.
    for (int second = 0; second < seconds; ++second) {
      PassSeconds(1);
      StepSeconds(1);
    }
  }

  /// Brings the bed and its carrots back from their records, so many seconds later.
  void Reopen(double after) {
    const auto saved = Locations().ViewObjects(kPlace);
    // Copied before the bed goes, so that the loop below does not depend on a store that
    // destroying and spawning may change.
    const std::vector<LocationObject> records(saved.begin(), saved.end());
    // Not Remove(), which takes the records of the bed and its plants out of the save.
    bed->GetNode().DestroyNow();
    PassSeconds(after);
    for (const LocationObject& record : records) {
      const bool isBed = record.TypeObject == core::TypeObject::GardenBed;
      // Whatever is not the bed comes back as a carrot, so this suits beds that hold no other
      // crop.
      const Ref<engine::Node> node = Make(isBed ? "large_bed" : "crops/carrot");
      node->Get<InteractiveObject>()->Spawn(record);
      if (isBed) bed = node->Get<GardenBed>();
    }
    StepSeconds(1.2);
  }

  // Picks the bed up, turns it and sets it down again. The position is the same in each call, so
  // from the second call on just the yaw changes.
  void Turn(float yaw) {
    const auto movement = bed->GetComponent<MovementBuildObject>();
    movement->StartMovementOnGrid();
    bed->GetNode().SetPosition({-17, 0, 33});
    bed->GetNode().SetRotation(engine::Euler({0, yaw, 0}));
    movement->FinishMovementOnGrid();
    bed->UpdateProperties();
  }

  Ref<GardenBed> bed;
};

TEST_F(Garden, PlantingTakesSeedsForEachPlantAndEnergyOnce) {
  Carried().AddItem(Stack("carrot_seeds", 5));
  const float energy = Status().Energy().Value();
  Plant("carrot", 3);
  EXPECT_EQ(CountOf("carrot_seeds"), 2);
  EXPECT_EQ(Status().Energy().Value(), energy - 1);
  // The room that is left: eight plots less three plants.
  EXPECT_EQ(bed->MaxCount(), 5);
  EXPECT_EQ(bed->BoostPrice(), 3);
}

TEST_F(Garden, EveryPlantKeepsItsPlotHoweverTheBedIsTurned) {
  Plant("carrot", 5);
  // Five plants leave three of the eight plots free, and that count has to survive both the turn
  // and the restore. The list ends on 90 so that the planting below happens in a turned bed.
  for (const float yaw : {90, 180, 270, 0, 90}) {
    Turn(yaw);
    EXPECT_EQ(bed->MaxCount(), 3) << yaw;
    Reopen(0);
    EXPECT_EQ(bed->MaxCount(), 3) << yaw;
  }
  // Fills the bed. If a plant had lost its plot, a new one could land on top of it, and the
  // comparison of all pairs would find the two close together.
  Plant("carrot", 3);
  for (const auto& one : Plants()) {
    for (const auto& other : Plants()) {
      if (one == other) continue;
      EXPECT_THAT(one->GetNode().Position(), Not(IsNear(other->GetNode().Position(), 0.9)));
    }
  }
}

TEST_F(Garden, APausedPlantKeepsItsGrowthEvenThroughARestart) {
  Supply("water", 5);
  Plant("carrot", 1);
  // Past the first stage of 20 s, but short of the 30 s that the first unit of water lasts, so all
  // five units are still there to be removed.
  Live(26);
  bed->Supplies().WaterInventory().RemoveItemCount(Stack("water").ID(), 5);
  Live(1);
  const float growth = Plants()[0]->CurrentTime();
  EXPECT_NEAR(growth, 26, 2);

  // An hour is far more than the 60 s a carrot needs, so growth wrongly credited to a thirsty
  // plant would show.
  Reopen(3600);
  Live(3);
  EXPECT_EQ(Plants()[0]->CurrentTime(), growth);
  EXPECT_EQ(Plants()[0]->CurrentStage().model->Name(), "Young");
  EXPECT_TRUE(bed->GetNode().Find("Thirst")->IsActive());

  Supply("water", 5);
  // A frame before the clock moves lets the plant resume, so that all four seconds count.
  Step();
  Live(4);
  EXPECT_EQ(Plants()[0]->CurrentTime(), growth + 4);
}

TEST_F(Garden, CatchingUpUsesThePlantsOwnTimeAndTheMultiplierOnce) {
  Supply("water", 40);
  Supply("grow_mix", 10);  // Half as much water again.
  Plant("carrot", 4);
  Live(2);
  const float growth = Plants()[0]->CurrentTime();
  Reopen(20);
  // In about 22 s four carrots drink 22 * 4 / 30 = 2.9 units, or 4.4 with the mix, which makes
  // four whole units. With the multiplier applied twice it would be six.
  EXPECT_EQ(Water(), 36);
  EXPECT_EQ(Plants()[0]->CurrentTime(), growth + 20);
}

TEST_F(Garden, FertilizerHastensGrowthAndPollutes) {
  float ground = 0;
  bed->OnUpdatePollution = [&](float amount, float, float) { ground += amount; };
  Supply("water", 40);
  Supply("grow_mix", 10);
  Plant("carrot", 3);
  // The end falls between 28 and 33 s, about half of the 60 s that a carrot takes without
  // fertilizer.
  Live(28);
  EXPECT_TRUE(bed->IsGrowing());
  Live(5);
  EXPECT_FALSE(bed->IsGrowing());
  EXPECT_EQ(bed->Supplies().FertilizerInentory().GetAllCount(), 9);
  EXPECT_FLOAT_EQ(ground, 0.3f);
}

TEST_F(Garden, PollutionHoldsAPlantBackButItStillDrinks) {
  Supply("water", 5);
  Plant("tomato", 8);
  // The reading works as cleanliness: 49 holds the plant back, and 50 below is enough to let it
  // grow.
  for (const auto& plant : Plants()) plant->GetPollutionAirOnZone = [] { return 49.0f; };
  Live(8);
  EXPECT_LE(Plants()[0]->CurrentTime(), 1);
  EXPECT_EQ(Water(), 4);
  EXPECT_TRUE(bed->GetNode().Find("Smog")->IsActive());

  for (const auto& plant : Plants()) plant->GetPollutionAirOnZone = [] { return 50.0f; };
  Live(4);
  EXPECT_GE(Plants()[0]->CurrentTime(), 3);
  EXPECT_FALSE(bed->GetNode().Find("Smog")->IsActive());
}

TEST_F(Garden, ABoostNeverPays) {
  Supply("water", 5);
  Plant("pumpkin", 1);
  Live(2);
  // No frame runs here, so the price is asked for long after the last update; it must stop at zero
  // and not turn negative.
  PassSeconds(1000);
  EXPECT_EQ(bed->BoostPrice(), 0);
}

TEST_F(Garden, ATomatoGivesThreeHarvestsAndThenFreesItsPlot) {
  Plant("tomato", 1);
  const Ref<GrowGardenObject> plant = Plants()[0];
  // The same plant is boosted to ripeness and picked three times; after each picking it must
  // refuse until it is ripe again.
  for (int harvest = 0; harvest < 3; ++harvest) {
    ASSERT_FALSE(plant->IsCanInteract());
    bed->Boost();
    ASSERT_TRUE(plant->IsCanInteract());
    plant->OnUse(Player());
  }
  EXPECT_GE(CountOf("tomato"), 9);
  // The plot is freed in the frames after the last harvest, not within OnUse itself.
  EXPECT_TRUE(StepUntil([&] { return bed->IsEmpty(); }));
  EXPECT_THAT(SavedIDs(), testing::ElementsAre(bed->GlobalID()));
}

TEST_F(Garden, AStageThatTakesAToolIsNotHarvestedByHand) {
  Add("reed", R"("$type": "ObjectData", "id": 702, "nameBuild": "Reed", "tools": ["items/axe"])");
  Add("Reed", R"("name": "Reed", "children": [{"name": "Stalks"}], "components": [
      {"$type": "GrowGardenObject", "data": "reed", "objectKey": "GROW",
       "stages": [{"canDurability": true, "canPickup": true, "model": {"$ref": "Stalks"}}]}])");
  const auto reed = engine::Instantiate(engine::LoadAsset<GrowGardenObject>("Reed"));
  reed->Spawn();
  // Gives the reed something to yield, so that the missing axe is what keeps the player in the
  // move state.
  reed->GetInventory().AddItem(Stack("wood"), true);

  reed->OnInteractive(Player());
  EXPECT_TRUE(Player()->CurrentState().As<player::MoveState>());

  Carried().EquipmentInvenory()->AddItem(Stack("axe"), true);
  reed->OnInteractive(Player());
  EXPECT_TRUE(Player()->CurrentState().As<player::ObjectExtractionState>());
}

TEST_F(Garden, ARemovedBedTakesItsPlantsRecordsAlong) {
  Supply("water", 5);
  Plant("carrot", 2);
  Live(2);
  bed->Remove();
  Live(2);
  EXPECT_THAT(SavedIDs(), testing::IsEmpty());
}

TEST_F(Garden, TheReminderIsDueWhenTheWaterRunsOut) {
  // Has to exist before the supplies change, since the reminders are read from the preferences it
  // writes.
  engine::LoadAsset<engine::Node>("templates/managers/notifications")->Instantiate();
  const auto reminders = [] {
    return engine::GetPreferences().GetString(online::NotificationManager::NotificationKey());
  };
  Supply("water", 5);
  // Water alone sets no reminder, because nothing is drinking it yet.
  EXPECT_THAT(reminders(), Not(HasSubstr(bed->GlobalIdWithLocation())));

  Plant("carrot", 2);
  Supply("water", 5);
  // Ten units at 30 s each, shared by two carrots, last 10 * 30 / 2 = 150 s. The clock has not
  // moved since planting, so the time can be matched as text.
  EXPECT_THAT(reminders(),
              HasSubstr(core::Utility::ConvertToString(engine::DeviceNow().AddSeconds(150))));

  bed->Boost();
  Live(12);  // The manager stores a removal when it next rebuilds its schedule.
  EXPECT_THAT(reminders(), Not(HasSubstr(bed->GlobalIdWithLocation())));
}

}  // namespace
}  // namespace objects
