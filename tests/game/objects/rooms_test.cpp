/*
 * Checks that doors and rooms move the player between them, and that a character can be placed in
 * a room. Doorways are built from JSON at a given x, so the player's x tells where a passage led.
 * A door looks for a room when it is used, so rooms can be added after it.
 */
#include "game/objects/rooms/inside_room.h"
#include "tests/game/world/level_test.h"

namespace objects {
namespace {

using engine::Ref;
using engine::Vector3;
using tests::IsNear;

class RoomsTest : public tests::LevelTest {
 protected:
  RoomsTest() {
    Enter();
    player = player::PlayerManager::GetPlayerController();
  }

  /// People arrive at `x`, facing +X.
  template <class T>
  Ref<T> Create(std::string_view members, int x) {
    // Named after its position, so doorways in one test need different values of `x`.
    const std::string name = fmt::format("doorway{}", x);
    Add(name, fmt::format(R"("position": [{}, 0, 0], "components": [{{{},
        "data": "objects/house", "pointSpawn": {{"$ref": "Point"}}}}],
        "children": [{{"name": "Point", "rotation": [0, 90, 0]}}])",
                          x, members));
    return engine::Instantiate(engine::LoadAsset<T>(name));
  }
  Ref<InteractiveDoor> Door(int x) {
    return Create<InteractiveDoor>(R"("$type": "InteractiveDoor")", x);
  }
  Ref<InsideRoom> Room(int x) {
    return Create<InsideRoom>(R"("$type": "InsideRoom", "door": {"$ref": "Point"})", x);
  }

  Ref<player::PlayerController> player;
};

TEST_F(RoomsTest, ADoorLeadsToTheFirstRoomOfItsKindAndBack) {
  const auto door = Door(2);
  Step(5);
  door->OnInteractive(player);
  // With no room to lead to, using the door leaves the player in place.
  EXPECT_NEAR(player->GetNode().Position().x, 0, 0.01f) << "there is no room yet";

  const auto room = Room(20);
  // A second room of the same kind, which the door must pass over for the first.
  Room(40);
  door->OnInteractive(player);
  EXPECT_NEAR(player->GetNode().Position().x, 20, 0.01f);
  EXPECT_EQ(InsideRoom::GetPlayerRoom(), room);
  // Frames for the list of near objects to follow the player, whom the door moved at once.
  Step(5);
  EXPECT_THAT(InteractiveObject::NearObjects(player), testing::ElementsAre(room));

  room->OnInteractive(player);
  // Back at the door's own point, not where the player stood before using it.
  EXPECT_NEAR(player->GetNode().Position().x, 2, 0.01f);
  EXPECT_FALSE(InsideRoom::IsPlayerRoom());
}

TEST_F(RoomsTest, ACharacterArrivesBesideThePoint) {
  const auto walker = Spawn(R"({"components": [{"$type": "CapsuleMover"}]})");
  Room(20)->MoveNPC(walker->Get<engine::Component>(), {1, 0, 0});
  // The offset is added along the world's axes, 20 + 1 = 21, although the point itself is turned
  // by 90 degrees.
  EXPECT_THAT(walker->Position(), IsNear(Vector3(21, 0, 0), 0.001f));
  EXPECT_THAT(walker->Forward(), IsNear(Vector3(1, 0, 0), 0.001f));
}

}  // namespace
}  // namespace objects
