/*
 * Moves the clock and the zone's pollution and watches a tree change stage, get restored, wither
 * or fall; the last test uses an extraction object twice instead. BirchInStage() is the common
 * start: it puts a birch in the cleared zone and passes the time that its earlier stages take.
 */
#include "game/objects/resources/interactive_tree.h"
#include "tests/game/objects/gathering_test.h"

namespace objects {
namespace {

using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kBirch[] = "trees/birch";

class TreeTest : public tests::GatheringTest {
 protected:
  TreeTest() {
    EnterZone();
    zone->ClearZone();
  }

  // GetAllTime(i) is the time up to the end of stage i, so a birch for stage 2 is given
  // GetAllTime(1). For stage 0 it is asked with -1, which has to add no time.
  Ref<InteractiveTree> BirchInStage(int index) {
    const auto tree = Put<InteractiveTree>(kBirch);
    PassSeconds(tree->GetAllTime(index - 1));
    Step(5);
    return tree;
  }
};

TEST_F(TreeTest, GrowsOnTheClockAndRollsEachStagesResources) {
  const auto tree = BirchInStage(0);
  PassSeconds(tree->GetAllTime(0) - 1);
  Step();
  EXPECT_FALSE(tree->IsCanInteract());

  PassSeconds(1);
  Step();
  EXPECT_TRUE(tree->IsCanInteract());
  const int young = tree->GetInventory().GetAllCount();
  EXPECT_GT(young, 0);

  PassSeconds(3600);
  Step(5);
  EXPECT_EQ(tree->CurrentStageIndex(), 2);
  EXPECT_GT(tree->GetInventory().GetAllCount(), young);
}

TEST_F(TreeTest, CatchesUpWhenRestored) {
  auto tree = BirchInStage(0);
  tree = Restore(tree, kBirch, tree->GetAllTime(0) + 1);
  Step();
  EXPECT_EQ(tree->CurrentStageIndex(), 1);
  EXPECT_EQ(Restore(tree, kBirch, 3600)->CurrentStageIndex(), 2);
}

TEST_F(TreeTest, OneThatIsAuthoredGrownDoesNotShrinkOnTheSecondVisit) {
  Add("tall", R"("children": [{"name": "Model"}], "components": [
      {"$type": "InteractiveTree", "data": "objects/crate", "currentStageIndex": 2, "stages": [
        {"time": 10, "model": {"$ref": "Model"}}, {"time": 20, "model": {"$ref": "Model"}},
        {"model": {"$ref": "Model"}}]}])");
  const auto first = engine::Instantiate(engine::LoadAsset<InteractiveTree>("tall"));
  first->Spawn(Record("GROW_1", kCrate));

  // The first stages take 10 and 20 seconds. Counted from stage 0, 15 seconds would lead to stage
  // 1, and the check below would see it.
  PassSeconds(15);
  const auto second = engine::Instantiate(engine::LoadAsset<InteractiveTree>("tall"));
  second->Spawn(first->GetLocationObject());
  EXPECT_EQ(second->CurrentStageIndex(), 2);
}

TEST_F(TreeTest, WithersIntoItsStagesDeadFormAboveSevenTenths) {
  const auto tree = BirchInStage(1);
  zone->Initialize(70, 0, 70);
  Step(5);
  ASSERT_TRUE(tree);

  // 70 leaves the tree standing and 70.02 does not: the limit itself still belongs to the living
  // tree.
  zone->Initialize(70.02f, 0, 70);
  Step(10);
  EXPECT_FALSE(tree);
  ASSERT_THAT(SavedIDs(), testing::SizeIs(1));
  EXPECT_EQ(Find(SavedIDs()[0])->Data().Get(),
            engine::LoadAsset<core::ObjectData>("objects/trees/dead_young_birch").Get());
}

TEST_F(TreeTest, FallsAwayFromWhoeverFellsIt) {
  const auto tree = BirchInStage(2);
  const auto model = tree->GetNode().Find("Shaken/Grown");
  tree->OnDead(player);
  EXPECT_FALSE(tree->IsCanInteract());
  // The record goes at once, while the model still needs about two seconds to fall and vanish.
  EXPECT_THAT(SavedIDs(), IsEmpty());

  StepSeconds(1.1);
  EXPECT_THAT(model->Rotation() * engine::kUp, tests::IsNear(engine::kForward, 0.1f));
  StepSeconds(1);
  EXPECT_FALSE(tree);
}

TEST_F(TreeTest, AnExtractionObjectIsRefilledAndCleansItsZoneEachTime) {
  zone->DirtZone();
  const auto skip = Put("skip");
  skip->OnUse(player);
  skip->OnUse(player);
  EXPECT_EQ(CountOf("scrap"), 2);
  // Each use adds PollutionGround() once to the 100 that the dirtied zone starts from.
  EXPECT_EQ(zone->GroundPollution(), 100 + 2 * skip->Data()->PollutionGround());
  EXPECT_TRUE(skip->IsCanInteract());
  EXPECT_THAT(SavedIDs(), ElementsAre(skip->GlobalID()));
}

}  // namespace
}  // namespace objects
