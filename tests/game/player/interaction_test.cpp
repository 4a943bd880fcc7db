/*
 * Tests how the player picks an object and uses it. Things are placed around a spawned player, the
 * action button or the stick is worked through InputManager, and each Thing records whether it is
 * selected and how often it was used.
 */
#include "game/objects/grid/build_collider.h"
#include "game/objects/interactive_object.h"
#include "game/player/input/input_manager.h"
#include "game/player/states/move_state.h"
#include "tests/game/player/player_test.h"

namespace player {
namespace {

using engine::Ref;
using engine::Vector3;

/// Can be selected from 3 units away, and used from its footprint.
class Thing : public objects::InteractiveObject {
 public:
  bool IsCanInteract() const override { return canPlayerInteract; }
  void OnSelected(bool value) override { isSelected = value; }
  void OnInteractive(objects::Person) override { ++uses; }

  bool isSelected = false;
  int uses = 0;
};

class PlayerInteractionTest : public tests::PlayerTest {
 protected:
  // The steps give the player's search time to notice the new object before a test looks at it.
  Ref<Thing> ThingAt(Vector3 position) {
    const auto footprint = Place<objects::BuildCollider>("Thing", position);
    const auto thing = footprint->GetNode().Add<Thing>();
    Step(5);
    return thing;
  }

  void TapAction() {
    InputManager::SetAction(true);
    Step();
    InputManager::SetAction(false);
  }

  // Members are built in this order: the floor must exist before SpawnPlayer steps the world.
  Ref<engine::BoxCollider> floor = Floor();
  Ref<PlayerController> player = SpawnPlayer();
};

TEST_F(PlayerInteractionTest, TheNearestUsableObjectIsSelected) {
  const auto far = ThingAt({0, 0, 2.5f});
  EXPECT_TRUE(far->isSelected);
  const auto near = ThingAt({2, 0, 0});
  EXPECT_TRUE(near->isSelected && !far->isSelected);

  near->SetCanInteract(false);
  // Selection is not redone at once, hence the wait.
  StepSeconds(0.45);
  EXPECT_TRUE(far->isSelected && !near->isSelected);

  player->MovePlayer(Vector3(30, 0, 0));
  StepSeconds(0.45);
  EXPECT_FALSE(far->isSelected);
}

TEST_F(PlayerInteractionTest, AnObjectOutOfReachIsWalkedToAndUsedOnce) {
  const auto thing = ThingAt({0, 0, 2.8f});
  TapAction();
  // At 2.8 the object is within selecting range but not in use range, so the tap only starts a
  // walk.
  EXPECT_EQ(thing->uses, 0);
  StepSeconds(3);
  EXPECT_EQ(thing->uses, 1);

  TapAction();
  EXPECT_EQ(thing->uses, 2);
}

TEST_F(PlayerInteractionTest, TheWalkEndsAtATouchOfTheStickOrWithItsObject) {
  const auto thing = ThingAt({0, 0, 2.8f});
  TapAction();
  // Even a push of 0.01 must cancel the walk.
  InputManager::SetJoysticMovement({0.01f, 0});
  Step();
  InputManager::SetJoysticMovement({});
  StepSeconds(3);
  EXPECT_EQ(thing->uses, 0);

  TapAction();
  // The target vanishes in mid-walk, and the player must get control back.
  thing->GetNode().Destroy();
  Step(2);
  EXPECT_TRUE(player->CurrentState().As<MoveState>());
}

}  // namespace
}  // namespace player
