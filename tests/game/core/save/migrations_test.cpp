/*
 * Writes saves in an older shape to the guest's file, signs in so that they are loaded and
 * migrated, and checks the tree that is stored afterwards. The comparison of versions, which
 * decides whether a reset is due, is tested without a scene.
 */
#include "game/session/migrations.h"

#include "tests/game/core/save/save_test.h"

namespace core {
namespace {

using testing::ElementsAre;
using tests::kHollow;

using MigrationsTest = tests::SaveTest;

TEST(Versions, AreComparedNumberByNumber) {
  // 1.9.10 is below 1.10.0 because 9 is less than 10, though as text it would sort after it. A
  // part left out counts as zero, so 1.5 equals 1.5.0. Text that is no plain version, or a number
  // too large, is not below anything.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"1.4.9", "1.5.0", true},   {"1.9.10", "1.10.0", true},
      {"1.5", "1.5.1", true},     {"2.0.0", "1.10.0", false},
      {"1.5", "1.5.0", false},    {"1.0.0", "", false},
      {"", "1.0", false},         {"1.x", "2.0", false},
      {"1..0", "2.0", false},     {"-1.0", "2.0", false},
      {"1.0-beta", "2.0", false}, {"1.99999999999999999999", "2.0", false},
  };
  for (const auto& [version, minimum, isBelow] : cases) {
    EXPECT_EQ(session::IsVersionBelow(version, minimum), isBelow)
        << version << " against " << minimum;
  }
}

TEST_F(MigrationsTest, CharactersLeaveTheObjectRecords) {
  LocationObject mira = Object("NPC_1", 5);
  mira.TypeObject = TypeObject::NPC;
  mira.Name = "Mira";
  mira.MoveToPlayer = true;
  const auto progress = Progress(8);
  progress->Locations().UpdateObjects(kHollow, {mira, Object("TRASH_1")});
  engine::WriteFileAtomically(File(), progress->ToJson());
  SignIn(kGuest);

  const auto saved = TreeInFile();
  // Of the two records, only TRASH_1 stays among the objects.
  EXPECT_EQ(saved->Locations().GetObjects(kHollow).size(), 1);
  const NPCObject character = saved->NonPlayerCharacters().GetNPCObjects(kHollow).at(0);
  EXPECT_EQ(character.Name, "Mira");
  EXPECT_TRUE(character.MoveToPlayer);
}

TEST_F(MigrationsTest, OldObjectsAreFittedToTheScene) {
  LocationObject shed = Object("BUILD_PLAYER_1", tests::kShed);
  shed.Position = {12, 0, 0};
  LocationObject homeless = Object("BUILD_PLAYER_2", 99);
  homeless.Level = 2;
  LocationObject crop = Object("GROW_1");
  crop.Inventory = {{tests::kSeeds, ItemType::None, 3}};
  const auto progress = Progress(8);
  progress->Locations().UpdateObjects(
      kHollow, {Object("STATIC_SCENE_1"), Object("STATIC_SCENE_9"), shed, homeless, crop, crop});
  engine::WriteFileAtomically(File(), progress->ToJson());
  SignIn(kGuest, R"("minVersionToResetBuildSave": "999.0",)");

  const auto saved = TreeInFile();
  std::vector<std::string> objects;
  for (const LocationObject& object : saved->Locations().ViewObjects(kHollow)) {
    objects.push_back(fmt::format("{} at {}", object.GlobalID, object.Position.x));
  }
  // The shed saved at 12 moves to 10, where the scene has STATIC_SCENE_3, which then drops out.
  // STATIC_SCENE_9 is not in the scene and goes, while 2 and 4 are added from it.
  EXPECT_THAT(objects, ElementsAre("BUILD_PLAYER_1 at 10", "STATIC_SCENE_1 at 1",
                                   "STATIC_SCENE_2 at 50", "STATIC_SCENE_4 at 0"));
  // Kind 99 does not exist, so its building goes to the basket and keeps its level.
  EXPECT_EQ(saved->BuildBasket().GetLevel(99), 2);
  ASSERT_EQ(saved->Mail().Count(), 1);
  EXPECT_EQ(saved->Mail()[0]->TextKey(), "RESET_SAVE");
  // The crop is stored twice with 3 seeds each, and the letter returns all 6.
  EXPECT_EQ(saved->Mail()[0]->Items().at(0).Count(), 6);
}

}  // namespace
}  // namespace core
