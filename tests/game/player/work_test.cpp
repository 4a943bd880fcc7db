/*
 * Drives a player through breaking stones and picking up rubbish. The fixture enters the zone with
 * a pickaxe; a test puts an object down, holds the action and steps until the player is back in
 * `MoveState`, which marks the end of the work. Energy, health and the bag then show what it did.
 */
#include "game/core/agents/animation_controller.h"
#include "game/player/input/input_manager.h"
#include "game/player/states/move_state.h"
#include "tests/game/objects/gathering_test.h"

namespace player {
namespace {

constexpr char kBoulder[] = "stones/boulder";
constexpr char kTyres[] = "rubbish/tyres";

class WorkTest : public tests::GatheringTest {
 protected:
  WorkTest() {
    EnterZone();
    Carried().AddItem(Stack("pickaxe"));
  }

  void HoldAction() {
    InputManager::SetAction(true);
    Step();
  }
  bool IsWalking() const { return static_cast<bool>(player->CurrentState().As<MoveState>()); }
  void FinishWork() {
    EXPECT_TRUE(StepUntil([&] { return IsWalking(); }, 10));
  }
  static float Energy() { return Status().Energy().Value(); }
};

TEST_F(WorkTest, HoldingTheButtonBreaksAStoneForOneEnergyAStrike) {
  const auto stone = Put(kBoulder);
  Status().Energy().SetValue(50);
  HoldAction();
  EXPECT_EQ(stone->Health(), 3) << "the tool is taken first";
  FinishWork();
  EXPECT_TRUE(stone->IsDead());
  // The stone starts with 3 health and a strike takes one health and one energy, so 50 - 3 = 47.
  EXPECT_EQ(Energy(), 47);
  EXPECT_GT(CountOf("stone"), 0);
  EXPECT_FALSE(InputManager::IsAction());
}

TEST_F(WorkTest, LettingGoOrRunningOutOfEnergyEndsItAfterTheStrike) {
  const auto stone = Put(kBoulder);
  HoldAction();
  // The button is let go before the first strike lands, yet that strike still counts: health goes
  // from 3 to 2.
  InputManager::SetAction(false);
  FinishWork();
  EXPECT_EQ(stone->Health(), 2);

  StepSeconds(0.5);
  Status().Energy().SetValue(1);
  HoldAction();
  FinishWork();
  EXPECT_EQ(stone->Health(), 1);
}

TEST_F(WorkTest, IsRefusedWithoutEnergyOrRoomAndUsesUpThePress) {
  for (const std::string kind : {kBoulder, kTyres}) {
    const auto thing = Put(kind);
    Status().Energy().SetValue(0);
    HoldAction();
    EXPECT_TRUE(IsWalking() && !InputManager::IsAction()) << kind;

    // Energy is back, so the bag, filled until nothing more can be added, is now the reason for
    // the refusal.
    Status().Energy().SetValue(50);
    while (Carried().AddItem(Stack("brick")).countAdded > 0) continue;
    HoldAction();
    EXPECT_TRUE(IsWalking() && !InputManager::IsAction()) << kind;
    EXPECT_EQ(Energy(), 50);

    Carried().ClearMainInvemntory();
    thing->GetNode().DestroyNow();
  }
}

TEST_F(WorkTest, AnInterruptedExtractionNeverStrikesLater) {
  const auto stone = Put(kBoulder);
  HoldAction();
  player->ChangeState<MoveState>();
  // The animation's end is signalled by hand after the state has changed; a strike still waiting
  // for it would show in the health.
  player->GetComponent<core::AnimationController>()->AnimationEnd();
  StepSeconds(2);
  EXPECT_EQ(stone->Health(), 3);
}

TEST_F(WorkTest, APickUpIsPaidAtOnceAndHandedOverAtTheEndOfTheReach) {
  const auto tyres = Put(kTyres);
  Status().Energy().SetValue(50);
  HoldAction();
  EXPECT_EQ(Energy(), 49);
  EXPECT_EQ(CountOf("plastic"), 0);
  FinishWork();
  EXPECT_GT(CountOf("plastic"), 0);
  EXPECT_TRUE(tyres->IsDead());
}

TEST_F(WorkTest, EndsQuietlyWhenItsObjectGoesMeanwhile) {
  for (const std::string kind : {kBoulder, kTyres}) {
    const auto thing = Put(kind);
    HoldAction();
    ASSERT_FALSE(IsWalking()) << kind;
    // The object goes while the work state is still running, so the state has to end without its
    // target.
    thing->GetNode().DestroyNow();
    FinishWork();
    EXPECT_TRUE(Carried().MainInvenory()->IsEmpty());
    StepSeconds(0.5);
  }
}

}  // namespace
}  // namespace player
