/*
 * Checks that the save tree survives writing and reading, and that the changes it records are
 * enough to rebuild it. A change made through `Tree()` while signed in to an account puts an entry
 * with its path into the upload queue, which `TakePaths` empties for inspection. `SaveAll` then
 * brings the tree to the server, or for a guest to the file, and the tests compare the copy with
 * the original. The queue outlives a single step, so a test drains it before the changes it wants
 * to look at. The random tests make seeded edits in bulk to reach orders of changes that the
 * written cases do not.
 */
#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/dialogue/dialogue.h"
#include "game/core/records/status_value.h"
#include "tests/game/core/save/save_test.h"

namespace core {
namespace {

using engine::RandomRange;
using testing::ElementsAre;
using testing::IsEmpty;

class DataTest : public tests::SaveTest {
 protected:
  /// Empties the queue. An addition is shown with its index.
  static std::vector<std::string> TakePaths() {
    std::vector<std::string> paths;
    // The limit of 1000 is far above what these tests queue before a call, so one call empties the
    // queue.
    for (const UploadData& change : Data::UploadDatas().Take(1000)) {
      const bool isAdd = change.type == UploadData::Type::Add;
      paths.push_back(isAdd ? fmt::format("{}+{}", change.path, change.arrayIndex) : change.path);
    }
    return paths;
  }

  static void ChangeAtRandom();
};

// Stored files and the server rely on every name, kind and place in this document.
TEST_F(DataTest, WritesTheDocumentBackAsItWasRead) {
  // Parsing and writing the stored text once evens out its layout, so the comparison is about
  // content and order, not white space.
  const std::string document = engine::Value::Parse(engine::ReadFile(FULL_SAVE)).ToJson();
  EXPECT_EQ(Data::Parse(document)->ToJson(), document);
}

TEST_F(DataTest, MissingMembersReadAsZeroAndUnknownOnesAreIgnored) {
  // `pets` is a member that the tree does not know, and 1e30 is far beyond an `int`: the count
  // must come out limited to 1000 at most.
  const auto data = Data::Parse(R"({"pets":[],"inventory":{"countMainInventory":{"value":1e30}}})");
  EXPECT_EQ(data->Player().Energy()->Value(), 0);
  EXPECT_TRUE(data->Player().GetSkin().IsEmpty());
  EXPECT_TRUE(data->IsNeverSaved());
  EXPECT_LE(data->Inventory().CountMainInventory(), 1000);
}

TEST_F(DataTest, RecordsEachChangeUnderItsPath) {
  SignIn(kAccount);
  Tree().Player().SetPosition({1, 0, 0});
  Tree().Player().SetSkin({0, "face", "hair", 1, 2, 3});
  // A path that is already waiting is not queued again, so the position shows up once, in its
  // first place.
  Tree().Player().SetPosition({2, 0, 0});
  Tree().Inventory().MainInventory().Add({});
  Tree().Inventory().MainInventory().Add({});
  Tree().Inventory().MainInventory().Set(1, {});
  // Two stacks are held, so index 2 is past the end and records nothing.
  Tree().Inventory().MainInventory().Set(2, {});
  Tree().BuildBasket().AddObject(Object("BUILD_PLAYER_1", 4));
  // The first object at a location adds the location and then records it again as a whole, hence
  // `data+0` followed by `data.0`.
  Tree().Locations().AddObject(Object("TRASH_1"), 7);
  EXPECT_THAT(TakePaths(),
              ElementsAre("player.position", "player.skin", "inventory.mainInventory.data+0",
                          "inventory.mainInventory.data+1", "inventory.mainInventory.data.1",
                          "buildBasket", "locations.data+0", "locations.data.0"));

  // The location's own entries have been taken, so changes inside it are now recorded under
  // narrower paths, down to the single object or zone.
  Tree().Locations().UpdateObject(Object("TRASH_1"), 7);
  Tree().Locations().UpdateZone({"Yard", 1, 0, 1}, 7);
  // The first update of an unknown zone adds it, and this one finds it by its name and changes it
  // in place.
  Tree().Locations().UpdateZone({"Yard", 0.5f, 0, 1}, 7);
  Tree().NonPlayerCharacters().UpdateObject({});
  Tree().NonPlayerCharacters().UpdateObject({});
  EXPECT_THAT(TakePaths(), ElementsAre("locations.data.0.objects.0", "locations.data.0.zones+0",
                                       "locations.data.0.zones.0", "nonPlayerCharacters.data+0",
                                       "nonPlayerCharacters.data.0"));
}

TEST_F(DataTest, RecordsNothingWhenNothingChanges) {
  SignIn(kAccount);
  Tree().Locations().AddObject(Object("TRASH_1", 1), 7);
  Tree().Locations().AddZone({"Yard", 1, 0, 1}, 7);
  // Sets the date before the queue is drained. The clock does not move, so the second `SetDate`
  // below has nothing to change.
  Tree().SetDate();
  TakePaths();

  // An object with a known global id is not replaced, which the last check confirms: the
  // `ObjectID` is still 1.
  Tree().Locations().AddObject(Object("TRASH_1", 2), 7);
  Tree().Locations().AddObject(Object(""), 7);
  Tree().Locations().RemoveObject("TRASH_2", 7);
  Tree().Locations().AddZone({"Yard"}, 7);
  Tree().Locations().UpdateZone({"Yard", 1, 0, 1}, 7);
  // An object id of -1 is refused with an error in the log.
  Tree().BuildBasket().AddObject(Object("STATIC_SCENE_1", -1));
  Tree().SetDate();

  EXPECT_THAT(TakePaths(), IsEmpty());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("WTF GlobalID == -1"));
  EXPECT_EQ(Tree().Locations().GetObjects(7).at(0).ObjectID, 1);
}

TEST_F(DataTest, QuestTextSurvivesTheStoredSwap) {
  // The stored form is JSON with each double quote written as ' and each backslash as $. A real '
  // or $ in the text is first escaped by its code, u0027 or u0024, or it could not be told apart
  // when read back.
  const std::string awkward = R"(Mira's "$5" \ bill)";
  SignIn(kGuest);
  engine::GetDialogue().SetVariable("Note", awkward);
  Tree().Quests().SetValue(engine::GetDialogue().GetSaveString());
  SaveAll();
  EXPECT_THAT(engine::ReadFile(File()),
              testing::HasSubstr("{'Note':'Mira$u0027s $'$u00245$' $$ bill'}"));

  // Clears the variables, so that the note can come back from nowhere but the file.
  engine::GetDialogue().Reset();
  SignIn(kGuest);
  EXPECT_EQ(engine::GetDialogue().Variable("Note").AsString(), awkward);
}

TEST_F(DataTest, ZoneAddedABatchAfterItsLocationArrivesOnce) {
  SignIn(kAccount);
  Tree().Locations().AddObject(Object("TRASH_1"), 7);
  // These 120 entries put the zone's entry into a later batch than the location's. If the location
  // were sent with the zone already in it, the zone's own entry must not add a second one.
  for (int count = 0; count < 120; ++count) Tree().Inventory().MainInventory().Add({});
  Tree().Locations().AddZone({"Yard"}, 7);
  SaveAll();
  EXPECT_EQ(TreeOnServer()->Locations().GetZones(7).size(), 1);
}

// Draws from small ranges on purpose: with 6 object ids and 12 locations, additions, updates and
// removals keep hitting the same objects. The maximum of an integer range is left out.
void DataTest::ChangeAtRandom() {
  const int location = RandomRange(0, 12);
  const int number = RandomRange(0, 6);
  LocationObject object = Object(fmt::format("TRASH_{}", number), number);
  object.Level = RandomRange(0, 1000);
  const FastItem stack(number, ItemType::None, object.Level);
  const ZoneObject zone{fmt::format("Zone{}", RandomRange(0, 40)), RandomRange(0.0f, 1.0f)};
  NPCObject character;
  character.GlobalID = object.GlobalID;
  character.LocationID = location;

  Data& tree = Tree();
  save::Stacks& bag = tree.Inventory().MainInventory();
  // The lambdas hold references to the locals above, which is fine because one of them runs before
  // the function returns. The index for `bag.Set` can equal the count, so a write just past the
  // end is tried too.
  const std::function<void()> changes[] = {
      [&] { tree.Locations().AddObject(object, location); },
      [&] { tree.Locations().UpdateObject(object, location); },
      [&] { tree.Locations().UpdateObject(object, 1); },
      [&] { tree.Locations().RemoveObject(object, location); },
      [&] { tree.Locations().UpdateObjects(location, {object}); },
      [&] { tree.Locations().UpdateZone(zone, location); },
      [&] { bag.Add(stack); },
      [&] { bag.Set(RandomRange(0, bag.Count() + 1), stack); },
      [&] { bag.Remove(stack); },
      [&] { tree.BuildBasket().AddObject(object); },
      [&] { tree.BuildBasket().Set(number, object); },
      [&] { tree.BuildBasket().RemoveObject(number); },
      [&] { tree.NonPlayerCharacters().UpdateObject(character); },
      [&] { tree.NonPlayerCharacters().Remove(character); },
      [&] {
        tree.Mail().Add({object.GlobalID, core::TypeLetter::Gaming});
      },
      [&] {
        tree.Mail().Set(number, {zone.NameKey, core::TypeLetter::System});
      },
      [&] { tree.Player().SetLocationID(location); },
      [&] { tree.Player().Energy()->SetValue(zone.GroundPollution); },
      [&] { tree.Inventory().SetLastUpdateCountTickets(zone.NameKey); },
      [&] { tree.Quests().SetValue(zone.NameKey); },
  };
  changes[RandomRange(0, std::size(changes))]();
}

// The parameter is the seed, so a failing run can be repeated.
class RandomPlayTest : public DataTest, public testing::WithParamInterface<int> {};

// Long bursts overflow a batch, and changes fall between the groups of one.
TEST_P(RandomPlayTest, SentEntriesRebuildTheTree) {
  SignIn(kAccount);
  engine::SeedRandom(GetParam());
  for (int round = 0; round < 12; ++round) {
    for (int burst = RandomRange(1, 6); burst > 0; --burst) {
      // One burst in four may reach 499 changes, the others at most 7.
      const int length = RandomRange(0, 4) == 0 ? 500 : 8;
      for (int count = RandomRange(1, length); count > 0; --count) ChangeAtRandom();
      // A quarter of the bursts go unsaved here, so their changes join those of the next.
      if (RandomRange(0, 4) > 0) session::SaveManager::Save(true, true);
      // Passes either one second or about a minute, so that new changes meet a queue at different
      // stages of sending.
      Step(RandomRange(0, 2) == 0 ? 1 : RandomRange(58, 64));
    }
    SaveAll();
    // Energy is taken out of both sides before they are compared.
    ASSERT_EQ(tests::WithoutEnergy(server->state),
              tests::WithoutEnergy(engine::Value::Parse(Tree().ToJson())));
  }
}

// The file is written from the text of each object as it was last written, and none may be stale.
TEST_P(RandomPlayTest, TheGuestFileHoldsEveryObjectAsItIsNow) {
  SignIn(kGuest);
  engine::SeedRandom(GetParam());
  for (int round = 0; round < 12; ++round) {
    for (int count = RandomRange(1, 40); count > 0; --count) ChangeAtRandom();
    SaveAll();
    // Read anew from the file in each round, so text kept from an earlier write would show up as a
    // difference.
    const std::shared_ptr<Data> inFile = TreeInFile();
    // Covers each location that `ChangeAtRandom` can draw, 0 to 11.
    for (int location = 0; location < 12; ++location) {
      ASSERT_EQ(engine::ToJson(inFile->Locations().GetObjects(location)),
                engine::ToJson(Tree().Locations().GetObjects(location)))
          << "round " << round << ", location " << location;
    }
  }
}

// Seeds 0 to 3, each for both random tests.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(0, 4));

}  // namespace
}  // namespace core
