/*
 * Exercises a station in a loaded scene: a player is taken in and let go, a solve counts only
 * while someone is using it, and a lock outlasts the player's exit. EnterWithStation loads the
 * scene and hooks counters to the station's events, while Saved reads back the record that has to
 * agree with the station's own flags. A test that starts from a saved state must add its record
 * before entering.
 */
#include "game/puzzles/puzzle_object.h"

#include "engine/base/fields/fields.h"
#include "game/core/save/location_object.h"
#include "tests/game/puzzles/test_station.h"
#include "tests/game/world/level_test.h"

namespace puzzles {

namespace {

using engine::Ref;

class PuzzleObjectTest : public tests::LevelTest {
 protected:
  // The handlers can be added only once the scene has created the station, so events raised during
  // loading are not in starts or finishes.
  void EnterWithStation() {
    Enter(kTestStation);
    station = objects::InteractiveObject::AllOf<PuzzleObject>().at(0);
    player = player::PlayerManager::GetPlayerController();
    station->OnStart.Add(station.Get(), [this] { ++starts; });
    station->OnFinish.Add(station.Get(), [this] { ++finishes; });
  }
  // Returns a copy of the station's record. A missing record fails the test without stopping it,
  // and the caller goes on with a default one.
  core::LocationObject Saved() const {
    for (const auto& record : Locations().ViewObjects(kPlace)) {
      if (record.GlobalID == "STATIC_SCENE_10") return record;
    }
    ADD_FAILURE() << "the station has no record";
    return {};
  }

  Ref<PuzzleObject> station;
  Ref<player::PlayerController> player;
  int starts = 0;
  int finishes = 0;
};

TEST_F(PuzzleObjectTest, ThePlayerIsTakenInAndLetGo) {
  EnterWithStation();
  EXPECT_EQ(Saved().TypeObject, core::TypeObject::Puzzle) << "a scene station registers itself";
  EXPECT_FALSE(Saved().IsFinished);

  station->OnInteractive({});
  EXPECT_FALSE(station->IsUse()) << "nobody in particular is ignored";

  station->OnInteractive(player);
  EXPECT_TRUE(station->IsUse());
  EXPECT_FALSE(station->IsCanInteract()) << "one player at a time";
  EXPECT_EQ(starts, 1);
  // The target is the station's x of 4 with the spot's z of -1.2. Using the player's own y on both
  // sides leaves height out of the distance.
  ASSERT_TRUE(StepUntil([&] {
    const engine::Vector3 at = player->GetNode().Position();
    return glm::length(at - engine::Vector3(4, at.y, -1.2f)) < 0.3f;
  })) << "the player walks up to the spot";

  station->Exit();
  EXPECT_FALSE(station->IsUse());
  EXPECT_TRUE(station->IsCanInteract());
  station->Exit();  // A late exit is harmless.
  EXPECT_FALSE(station->IsUse());
}

TEST_F(PuzzleObjectTest, OnlyASolveWhileInUseCounts) {
  EnterWithStation();
  station->Finish();
  EXPECT_FALSE(station->IsFinished()) << "nobody was at it";
  EXPECT_FALSE(Saved().IsFinished);
  EXPECT_EQ(finishes, 0);

  station->OnInteractive(player);
  station->Finish();
  EXPECT_TRUE(station->IsFinished());
  EXPECT_TRUE(Saved().IsFinished);
  EXPECT_EQ(finishes, 1);

  station->ResetPuzzle();
  EXPECT_FALSE(station->IsFinished());
  EXPECT_FALSE(Saved().IsFinished);
}

TEST_F(PuzzleObjectTest, ASolvedStationIsRestoredSolvedOnce) {
  core::LocationObject record;
  record.TypeObject = core::TypeObject::Puzzle;
  record.GlobalID = "STATIC_SCENE_10";
  record.ObjectID = -1;
  record.IsFinished = true;
  Locations().AddObject(record, kPlace);

  int restoredSolves = 0;
  const Ref<engine::Node> owner = engine::Node::Create("Owner");
  owner->KeepAcrossScenes();
  // EnterWithStation subscribes too late to see a solve raised while loading, so this handler
  // hooks each station as it spawns. The event is static and the lambda refers to a local counter,
  // hence the owner that survives the scene change and is destroyed before the test ends.
  objects::InteractiveObject::OnSpawnObejct.Add(
      owner.Get(), [&](Ref<objects::InteractiveObject> object) {
        if (const auto found = object.As<PuzzleObject>()) {
          found->OnFinish.Add(found.Get(), [&] { ++restoredSolves; });
        }
      });
  EnterWithStation();
  owner->DestroyNow();
  EXPECT_TRUE(station->IsFinished());
  EXPECT_EQ(restoredSolves, 1);
}

TEST_F(PuzzleObjectTest, ALockHoldsOnlyOnceThePlayerIsOut) {
  EnterWithStation();
  station->OnInteractive(player);
  station->SetCanInteract(false);
  EXPECT_TRUE(station->IsUse()) << "locking does not throw the player out";
  // Exit normally makes the station available again; here the lock set during use has to win until
  // it is lifted.
  station->Exit();
  EXPECT_FALSE(station->IsCanInteract());
  station->SetCanInteract(true);
  EXPECT_TRUE(station->IsCanInteract());
}

}  // namespace
}  // namespace puzzles
