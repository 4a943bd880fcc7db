/*
 * Checks crafting stations: a kiln that burns fuel and works by itself, a workbench where the
 * player works by hand, and a building site. Order gives the player the ingredients and starts the
 * job, and FireBricks puts in the fuel before that. The tests then move two things separately:
 * PassSeconds moves the clock, and the Step calls run frames. Restore brings a station back from
 * its record after some seconds away, and Saved reads that record.
 */
#include "engine/base/fields/fields.h"
#include "engine/platform/preferences.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/objects/building/foundation_object.h"
#include "game/objects/crafting/craft_object.h"
#include "game/online/notifications/notification_manager.h"
#include "game/player/input/input_manager.h"
#include "game/player/states/move_state.h"
#include "tests/game/objects/gathering_test.h"

namespace objects {
namespace {

using engine::Ref;
using player::InputManager;

// In the tests' tuning, a brick takes 20 seconds and two stones, and a log burns for 30.
constexpr char kKiln[] = "crafting/kiln";
constexpr char kWorkbench[] = "crafting/workbench";

class CraftTest : public tests::GatheringTest {
 protected:
  CraftTest() {
    templates = "templates/objects/";
    EnterZone();
  }

  // The ingredients are counted out for `count` pieces, so a started job leaves none in the bag.
  void Order(Ref<CraftObject> station, const std::string& name, int count) {
    const auto recipe = engine::LoadAsset<core::RecipeData>("recipes/" + name);
    for (const core::FastItem& input : recipe->GetResurces(count)) Carried().AddItem(input);
    station->StartCraft(*player, *recipe, count);
  }

  Ref<CraftObject> FireBricks(int count, int logs) {
    const auto kiln = Put<CraftObject>(kKiln);
    kiln->FuelInventory()->AddItem(Stack("wood", logs), true);
    Order(kiln, "kiln/brick", count);
    return kiln;
  }

  /// Moves the clock along with the frames, with one tick of a job in each second.
  void Play(int seconds) {
    for (int second = 0; second < seconds; ++second) {
      PassSeconds(1);
      // At 60 frames a second, 61 frames last slightly over a second, so a tick due each second
      // isn't missed by a rounding error.
      Step(61);
    }
  }

  /// Presses the action button, and waits until the player is free again.
  void Work(bool keepsHolding) {
    StepSeconds(0.5);
    InputManager::SetAction(true);
    Step();
    // A short press gives one step of work, while a held button carries on with it. After a hold
    // the button is still down when this returns.
    if (!keepsHolding) InputManager::SetAction(false);
    EXPECT_TRUE(StepUntil([&] { return !!player->CurrentState().As<player::MoveState>(); }, 10));
  }

  static int Goods(Ref<CraftObject> station) { return station->GetInventory().GetAllCount(); }

  // Returns a copy, so a test can edit it without changing the store. The station must already
  // have its record at kPlace.
  static core::LocationObject Saved(Ref<CraftObject> station) {
    const auto& records = Locations().ViewObjects(kPlace);
    return *std::ranges::find(records, station->GlobalID(), &core::LocationObject::GlobalID);
  }
};

// Three bricks need 60 seconds, but one log gives 30: the first brick is done at 20, and the job
// stops 10 seconds into the second. Two more logs cover the 30 seconds left, with 2 to spare in
// the last Play.
TEST_F(CraftTest, AJobStandsStillWithoutFuelAndGoesOnWithMore) {
  const auto kiln = FireBricks(3, 1);
  EXPECT_EQ(CountOf("stone"), 0);
  Play(19);
  EXPECT_EQ(Goods(kiln), 0);
  Play(41);
  EXPECT_EQ(Goods(kiln), 1);
  EXPECT_NEAR(kiln->GetCraft()->CurrentCraftTime(), 30, 2);

  kiln->FuelInventory()->AddItem(Stack("wood", 2), true);
  Play(32);
  EXPECT_EQ(Goods(kiln), 3);
  EXPECT_FALSE(kiln->IsCrafting());
}

// The craft time is the shorter of the time away and the burning time, and isn't cut at the job's
// 100 seconds. After 200 seconds all 5 bricks are done, and 7 of 10 logs are used, as the seventh
// has begun. With 3 logs, 300 seconds count as 90, which makes 4 bricks.
TEST_F(CraftTest, CatchesUpAsFarAsItsFuelHasLasted) {
  const struct {
    int logs, away, bricks, craftTime, logsLeft;
  } cases[] = {{10, 50, 2, 50, 8}, {10, 200, 5, 200, 3}, {3, 300, 4, 90, 0}, {0, 300, 0, 0, 0}};
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{} logs, {} seconds", each.logs, each.away));
    const auto kiln = Restore(FireBricks(5, each.logs), kKiln, each.away);
    EXPECT_EQ(Goods(kiln), each.bricks);
    EXPECT_EQ(kiln->GetCraft()->needCount, 5 - each.bricks);
    EXPECT_EQ(kiln->GetCraft()->CurrentCraftTime(), each.craftTime);
    EXPECT_EQ(kiln->FuelInventory()->GetAllCount(), each.logsLeft);
    kiln->GetNode().DestroyNow();
  }
}

// The kiln has no fuel, so the price falls with the clock alone. Of the job's 60 seconds, 45 are
// left after the first wait, which is 2 half minutes begun, then 30, which is 1, and then none.
TEST_F(CraftTest, ABoostCostsACrystalForEachHalfMinuteBegunAndSurvivesARestart) {
  auto kiln = FireBricks(3, 0);
  for (const auto& [passing, price] : {std::pair{15, 2}, {15, 1}, {300, 0}}) {
    PassSeconds(passing);
    EXPECT_EQ(kiln->BoostPrice(), price);
  }
  kiln->Boost();
  kiln = Restore(kiln, kKiln, 0);
  Play(2);
  EXPECT_EQ(Goods(kiln), 3);
}

TEST_F(CraftTest, RemindsOfALongJobOrElseOfItsFuelRunningOut) {
  Spawn(R"({"components": [{"$type": "NotificationManager"}]})");
  // Gives the seconds until the station's stored reminder is due, or -1 if it has none. The six
  // seconds of frames don't move the clock, so they aren't missing from the result.
  const auto secondsToReminder = [this](Ref<CraftObject> kiln) {
    const std::string sender = kiln->GlobalIdWithLocation();
    kiln->GetNode().DestroyNow();
    StepSeconds(6);  // A removal is stored with the next schedule.
    const std::string stored = engine::GetPreferences().GetString("ALL_NOTIFICATION", "{}");
    const auto due = engine::FromJson<online::AllNotifications>(stored).RemoveByIDSender(sender);
    return due ? (due->Due() - engine::DeviceNow()).TotalSeconds() : -1;
  };
  // A job of 60 seconds gets no reminder, but one of 80 does. Two logs last 60 seconds, less than
  // the 80 of four bricks, so the reminder then comes when the fuel ends.
  EXPECT_EQ(secondsToReminder(FireBricks(3, 10)), -1);
  EXPECT_EQ(secondsToReminder(FireBricks(4, 10)), 80);
  EXPECT_EQ(secondsToReminder(FireBricks(4, 2)), 60);

  const auto boosted = FireBricks(4, 10);
  boosted->Boost();
  EXPECT_EQ(secondsToReminder(boosted), -1);
}

// An old or mended save may have lost a record's spawn time. The station stores itself at once
// then, as it spawns, and that record has to hold the fuel and the job as well.
TEST_F(CraftTest, ARecordWithoutItsSpawnTimeKeepsTheFuelAndTheJob) {
  const auto idle = Put<CraftObject>(kKiln);
  idle->FuelInventory()->AddItem(Stack("wood", 2), true);
  idle->Fuel().Update({}, *idle->FuelInventory(), 0);  // One log burns, and one waits.
  idle->UpdateProperties();
  // These are functions so that the second kiln is put down when its turn comes, after the first
  // has been destroyed.
  const std::function<Ref<CraftObject>()> stations[] = {[&] { return idle; },
                                                        [&] { return FireBricks(3, 2); }};
  for (const auto& station : stations) {
    const Ref<CraftObject> kiln = station();
    core::LocationObject record = Saved(kiln);
    record.TimeSpawn.clear();
    Locations().UpdateObject(record, kPlace);
    const auto restored = Restore(kiln, kKiln, 0);

    const core::LocationObject stored = Saved(restored);
    EXPECT_FALSE(stored.TimeSpawn.empty());
    // Comparing the JSON text covers whatever fields the fuel and its inventory write out.
    EXPECT_EQ(engine::ToJson(stored.Fuel), engine::ToJson(record.Fuel));
    EXPECT_EQ(engine::ToJson(stored.FuelInventory), engine::ToJson(record.FuelInventory));
    EXPECT_EQ(stored.Craft.needCount, record.Craft.needCount);
    EXPECT_EQ(stored.Craft.recipeID, record.Craft.recipeID);
    restored->GetNode().DestroyNow();
  }
}

// Taking is all or nothing here: the bag has room for two bricks, and all three stay in the kiln.
TEST_F(CraftTest, GoodsThatDoNotAllFitStayInTheStation) {
  const auto kiln = Restore(FireBricks(3, 10), kKiln, 60);
  while (Carried().AddItem(Stack("brick")).countAdded > 0) continue;
  Carried().RemoveItemCount(Stack("brick").ID(), 2, false);
  kiln->Take(*player);
  EXPECT_EQ(Goods(kiln), 3);
}

TEST_F(CraftTest, ARecipeThatTheGameNoLongerHasIsDropped) {
  auto kiln = FireBricks(3, 10);
  // The changed recipe has to be stored before Restore, which builds the new kiln from the record.
  kiln->GetCraft()->recipeID = -5;
  kiln->UpdateProperties();
  kiln = Restore(kiln, kKiln, 60);
  Play(2);
  EXPECT_EQ(kiln->GetCraft(), nullptr);
}

// The short press leaves a progress of 1 and no goods, and the held one finishes. Three batches of
// two seeds make 6: one batch goes to the player and 4 seeds stay on the bench.
TEST_F(CraftTest, HandWorkKeepsItsProgressAndGivesOneBatchAtATime) {
  const auto bench = Put<CraftObject>(kWorkbench);
  Order(bench, "workbench/carrot_seeds", 3);
  Status().Energy().SetValue(50);

  Work(false);
  EXPECT_EQ(bench->GetCraft()->craftProgress, 1);
  EXPECT_EQ(CountOf("carrot_seeds"), 0);
  Work(true);
  EXPECT_EQ(CountOf("carrot_seeds"), 2);
  EXPECT_EQ(Goods(bench), 4);
  EXPECT_EQ(bench->GetCraft()->craftProgress, 0);
  EXPECT_EQ(Status().Energy().Value(), 48);

  Status().Energy().SetValue(1);
  Work(true);
  EXPECT_EQ(bench->GetCraft()->craftProgress, 0) << "it asks for the whole job's energy";
}

TEST_F(CraftTest, BuildingGoesOnWhereItStoppedAndEndsWhenTheSiteGoes) {
  const auto site = Put<FoundationObject>("sites/Workbench");
  site->OnCanBuild(player);
  Work(false);
  Work(false);
  EXPECT_EQ(site->TimeBuild(), 2);

  // Work waits half a second before it presses the button, so the site goes about 0.3 seconds into
  // the work. The player must still get free, and no workbench may appear.
  site->GetNode().DestroyAfter(0.8f);
  Work(true);
  EXPECT_TRUE(InteractiveObject::AllOf<CraftObject>().empty());
}

}  // namespace
}  // namespace objects
