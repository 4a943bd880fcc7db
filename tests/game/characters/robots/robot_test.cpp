/*
 * Runs a guard inside a small scene: tests enter a yard, place the player, let time pass and read
 * the robot's state, target and gauge. Noticing depends on a periodic scan, so they wait with
 * `AwaitScan` or `StepUntil` before they expect a target. A target can fill the gauge, a full
 * gauge on watch starts a chase, the chase ends in a catch with a conversation, and the end of
 * that conversation returns the guard to duty. Some tests set a state directly to begin partway
 * along that path.
 */
#include "game/characters/robots/robot.h"

#include "engine/dialogue/dialogue.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "game/characters/robots/attention_scale_view.h"
#include "game/characters/robots/point_path.h"
#include "game/characters/robots/states/charger_state.h"
#include "game/characters/robots/states/kick_player_state.h"
#include "game/characters/robots/states/move_state.h"
#include "game/characters/robots/states/move_to_player_state.h"
#include "game/characters/robots/states/search_player_state.h"
#include "tests/game/characters/robots/guard_test.h"
#include "tests/game/puzzles/test_station.h"

namespace characters::robots {
namespace {

using engine::Ref;
using engine::Vector3;

class Guards : public tests::GuardTest {
 protected:
  static void EndConversation() { engine::GetDialogue().Conversation().End(); }
};

TEST_F(Guards, ARouteGivesItsNearestAndNextPoints) {
  // The three points all lie 4 from the origin, which makes the first search a tie. From (3, 0, 0)
  // they are 5, 1 and 7 away, so index 1 wins.
  Enter(Yard("robots/idle", std::vector<Waypoint>{{{0, 0, 4}}, {{4, 0, 0}}, {{-4, 0, 0}}}));
  const PointPath& route = *Guard()->Points();
  ASSERT_EQ(route.Count(), 3);
  EXPECT_EQ(route.GetNearestPoint({0, 0, 0}), route.GetPoint(0)) << "three as near: the first";
  EXPECT_EQ(route.GetIndexNearestPoint({3, 0, 0}), 1);
  EXPECT_EQ(route.GetNextPoint(route.GetPoint(1)), route.GetPoint(2));
  EXPECT_EQ(route.GetNextPoint(route.GetPoint(2)), route.GetPoint(0)) << "the last leads back";
  EXPECT_EQ(route.GetNextPoint(nullptr), route.GetPoint(0)) << "one not on it leads to the first";
  EXPECT_EQ(route.IndexOf(nullptr), -1);
}

TEST_F(Guards, TheGaugeShowsItsFillAndTheAlarm) {
  Enter(Yard("robots/idle"));
  AttentionScaleView& view = *Guard()->GetNode().Find("Gauge")->Get<AttentionScaleView>();
  const auto rising = Guard()->GetNode().Find("Rising")->Get<engine::FadeGroup>();
  const auto alarm = Guard()->GetNode().Find("Alarm")->Get<engine::FadeGroup>();
  const auto fill = Guard()->GetNode().Find("Fill")->Get<engine::Picture>();
  // The rows run in order on one view, so each starts from what the last one left. The fill is
  // attention over maximum, 5 / 10 = 0.5, but it changes only for values strictly between the two
  // ends: 0 and 10 leave it at 0.5, and -1 leaves the 0.25 set by 2.5. A negative value shows the
  // alarm, as a full gauge does.
  const struct {
    float attention;
    float rising, alarm, fill;
  } cases[] = {
      {5, 1, 0, 0.5f}, {0, 0, 0, 0.5f}, {10, 0, 1, 0.5f}, {2.5f, 1, 0, 0.25f}, {-1, 0, 1, 0.25f}};
  for (const auto& shown : cases) {
    view.UpdateView(shown.attention, 10);
    EXPECT_EQ(rising->Alpha(), shown.rising) << shown.attention;
    EXPECT_EQ(alarm->Alpha(), shown.alarm) << shown.attention;
    EXPECT_FLOAT_EQ(fill->FillAmount(), shown.fill) << shown.attention;
  }
}

TEST_F(Guards, ANeutralOneNeverNoticesThePlayer) {
  Enter(Yard("robots/idle"));
  PutPlayer({0, 0, 4});
  StepSeconds(2);
  EXPECT_FALSE(Guard()->GetTarget());
  EXPECT_EQ(Guard()->AttentionScale(), 0);
  EXPECT_TRUE(IsIn<IdleState>(*Guard())) << "without a route it stands";
}

TEST_F(Guards, InItsConeTheGaugeFillsAtOnceAndOnWatchTheChaseBegins) {
  // The empty vector matters: with no route at all the guard would be in `IdleState`, from which a
  // full gauge starts no chase.
  Enter(Yard("robots/watchful", std::vector<Waypoint>{}));
  PutPlayer({0, 0, 6.5f});
  AwaitScan();
  ASSERT_TRUE(Guard()->GetTarget());
  EXPECT_EQ(Guard()->GetTarget()->targetType, TargetType::View);
  EXPECT_TRUE(IsIn<MoveToPlayerState>(*Guard())) << "on an empty round it stands watch";

  Guard()->ChangeStateToIdleState();
  PutPlayer({0, 0, 2});
  AwaitScan();
  EXPECT_EQ(Guard()->GetTarget()->targetType, TargetType::View) << "the cone is tried first";
  EXPECT_TRUE(Guard()->AttentionScaleIsMax());
  StepSeconds(1);
  EXPECT_TRUE(IsIn<IdleState>(*Guard())) << "standing idle, it gives no chase";
}

TEST_F(Guards, NearOrUprightFarOffTheGaugeRisesBySeconds) {
  Enter(Yard("robots/watchful"));
  // The guard faces +Z, so a negative z keeps the player out of its cone and leaves the checks by
  // distance: 2 behind gives `RadiusMin`, 4 gives `RadiusMax` and 8 gives no target.
  PutPlayer({0, 0, -2});
  AwaitScan();
  ASSERT_TRUE(Guard()->GetTarget());
  EXPECT_EQ(Guard()->GetTarget()->targetType, TargetType::RadiusMin);
  const float before = Guard()->AttentionScale();
  StepSeconds(1);
  EXPECT_NEAR(Guard()->AttentionScale() - before, 1, 0.05);

  PutPlayer({0, 0, -4});
  Crouch(true);
  AwaitScan();
  ASSERT_EQ(Guard()->GetTarget()->targetType, TargetType::RadiusMax);
  // Read after the scan, since the gauge may still have risen before the crouch; the checks that
  // follow compare with this value and not with zero.
  const float crouched = Guard()->AttentionScale();
  StepSeconds(1);
  EXPECT_EQ(Guard()->AttentionScale(), crouched) << "crouching, it neither rises nor falls";
  Crouch(false);
  StepSeconds(1);
  EXPECT_NEAR(Guard()->AttentionScale() - crouched, 1, 0.05);
  EXPECT_TRUE(IsIn<IdleState>(*Guard())) << "not full yet";

  PutPlayer({0, 0, -8});
  AwaitScan();
  EXPECT_FALSE(Guard()->GetTarget());
  EXPECT_EQ(Guard()->AttentionScale(), 0) << "once lost, the gauge is empty";
}

TEST_F(Guards, NeitherAWallNorThePassLetsItNotice) {
  // Here `{}` is an empty optional, so it means no route, unlike the `std::vector<Waypoint>{}` of
  // other tests. The wall at z = -1 stands between the guard and the player at -2.5.
  Enter(Yard("robots/watchful", {}, Wall(-1)));
  PutPlayer({0, 0, -2.5f});
  AwaitScan();
  EXPECT_FALSE(Guard()->GetTarget()) << "every ray meets the wall";

  // This is the item that "robots/watchful" names as its pass. The player then stands on the side
  // without the wall and does become the target, so the pass acts on the gauge and not on sight.
  Carried().AddItem(Stack("key"));
  PutPlayer({0, 0, 5});
  AwaitScan();
  EXPECT_TRUE(Guard()->GetTarget());
  EXPECT_EQ(Guard()->AttentionScale(), 0) << "the pass keeps the gauge empty";
  EXPECT_TRUE(IsIn<IdleState>(*Guard()));
}

TEST_F(Guards, ACatchLeavesThePuzzleAndPutsThePlayerAtTheKickPoint) {
  Enter(std::string(puzzles::kTestStation) + "," +
        Yard("robots/watchful", std::vector<Waypoint>{}));
  const Ref<puzzles::PuzzleObject> station =
      objects::InteractiveObject::AllOf<puzzles::PuzzleObject>().at(0);
  // The player has to be using the puzzle before the chase, or the later check that the catch ends
  // its use would prove nothing.
  station->OnInteractive(Player());
  ASSERT_TRUE(station->IsUse());
  PutPlayer({0, 0, 6});
  ASSERT_TRUE(StepUntil([&] { return IsIn<KickPlayerState>(*Guard()); }, 5));
  EXPECT_TRUE(Guard()->IsDialogue()) << "the catch conversation runs";
  EXPECT_LE(glm::distance(Guard()->GetNode().Position(), Player()->GetNode().Position()), 1.9f);

  // No frame runs between this call and the checks up to the gauge, so the end of the conversation
  // does all of it at once: it frees the puzzle, moves the player, clears the target and gauge and
  // resumes duty.
  EndConversation();
  EXPECT_FALSE(Guard()->IsDialogue());
  EXPECT_TRUE(IsIn<MoveState>(*Guard())) << "back to duty, which is standing watch";
  EXPECT_FALSE(station->IsUse());
  EXPECT_THAT(Player()->GetNode().Position(), tests::IsNear(KickPoint(), 0.3f));
  EXPECT_FALSE(Guard()->GetTarget());
  EXPECT_EQ(Guard()->AttentionScale(), 0);
  StepSeconds(1);
  EXPECT_FALSE(Guard()->GetTarget()) << "the kick point lies out of its sight";
}

TEST_F(Guards, APlayerLostDuringTheCatchIsPutDownAtOnce) {
  Enter(Yard("robots/watchful", std::vector<Waypoint>{}));
  PutPlayer({0, 0, 2.5f});
  ASSERT_TRUE(StepUntil([&] { return IsIn<KickPlayerState>(*Guard()); }, 5));
  // The target goes while the conversation is still open. One frame puts the player at the kick
  // point, and by the next the guard is through its search and back on watch, so the late end of
  // the conversation finds nothing left to change.
  Guard()->ClearTarget();
  Step();
  EXPECT_THAT(Player()->GetNode().Position(), tests::IsNear(KickPoint(), 0.3f));
  EXPECT_TRUE(Guard()->IsDialogue()) << "while the conversation may still run";
  Step();
  EXPECT_TRUE(IsIn<MoveState>(*Guard())) << "the search ends as the gauge is empty";
  EndConversation();
  EXPECT_TRUE(IsIn<MoveState>(*Guard()));
}

TEST_F(Guards, ItWalksItsRoundAndWaitsAtEachPoint) {
  Enter(Yard("robots/idle", std::vector<Waypoint>{{{0, 0, 4}, 1}, {{4, 0, 4}, 0}}));
  const Ref<Robot> guard = Guard();
  ASSERT_TRUE(IsIn<MoveState>(*guard));
  const auto at = [&](Vector3 point) {
    return glm::distance(guard->GetNode().Position(), point) <= 0.55f;
  };
  // At the yard's walking speed of 2, a leg of 4 units takes about 2 seconds, so the limit of 4
  // leaves room for turning and for what remains of the wait.
  ASSERT_TRUE(StepUntil([&] { return at({0, 0, 4}); }, 4)) << "first to the nearest";
  StepSeconds(0.8);
  EXPECT_TRUE(at({0, 0, 4})) << "it waits its second there";
  ASSERT_TRUE(StepUntil([&] { return at({4, 0, 4}); }, 4));
  ASSERT_TRUE(StepUntil([&] { return at({0, 0, 4}); }, 4)) << "and back from the last to the first";
}

TEST_F(Guards, AfterAChaseItWaitsWhereItStandsAndGoesOn) {
  Enter(Yard("robots/watchful", std::vector<Waypoint>{{{0, 0, -4}, 0.5f}, {{0, 0, -8}, 0}}));
  const Ref<Robot> guard = Guard();
  PutPlayer({30, 0, 0});
  ASSERT_TRUE(StepUntil([&] {
    return glm::distance(guard->GetNode().Position(), {0, 0, -4}) < 1;
  }));
  // Leaving the patrol and entering it again takes the place of a chase. The nearest point is now
  // index 0, and the patrol aims at index 1, whereas a guard fresh on its round makes for the
  // nearest point first.
  guard->ChangeStateToIdleState();
  guard->ChangeStateToMoveState();
  const Ref<MoveState> patrol = guard->CurrentState().As<MoveState>();
  ASSERT_TRUE(patrol);
  EXPECT_EQ(patrol->CurrentPoint(), guard->Points()->GetPoint(1)) << "the one after it";
}

TEST_F(Guards, SentToChargeItWalksThereChargesAndGoesBackToItsRound) {
  Enter(Yard("robots/watchful", std::vector<Waypoint>{{{0, 0, 3}}}));
  const Ref<Robot> guard = Guard();
  PutPlayer({30, 0, 0});
  // `IsMoveCharger` holds on the way and `IsCharger` once it has arrived. The charger is 6 away,
  // about 3 seconds at speed 2, well within the limit below.
  guard->ChangeStateToChargerState(0);
  EXPECT_TRUE(guard->IsMoveCharger());
  ASSERT_TRUE(StepUntil([&] { return guard->IsCharger(); }, 6));
  EXPECT_FALSE(guard->IsMoveCharger());
  EXPECT_THAT(guard->GetNode().Position(), tests::IsNear(Vector3(-6, 0, 0), 0.15f));
  Step(2);
  EXPECT_TRUE(IsIn<MoveState>(*guard)) << "a charge of no time ends on the next frame";
  EXPECT_FALSE(guard->IsCharger());
}

TEST_F(Guards, AChaseInterruptsTheWayToTheChargerButNotTheOrder) {
  Enter(Yard("robots/watchful", std::vector<Waypoint>{}));
  const Ref<Robot> guard = Guard();
  PutPlayer({-30, 0, 0});
  guard->ChangeStateToChargerState(5);
  Step();
  PutPlayer({-4, 0, 0});
  ASSERT_TRUE(StepUntil([&] { return IsIn<MoveToPlayerState>(*guard); }, 2));
  // Far out of reach, the player is lost, and the guard takes up `ChargerState` again instead of
  // its empty round because the order is still open.
  Player()->MovePlayer({0, 0, 30});
  ASSERT_TRUE(StepUntil([&] { return IsIn<ChargerState>(*guard); }, 3))
      << "lost, it goes back to the charger";
  EXPECT_TRUE(guard->IsMoveCharger());
  ASSERT_TRUE(StepUntil([&] { return guard->IsCharger(); }, 8));
  // About one second passes of a charge of 5, so the guard is still charging while the player
  // stands 3 away from it.
  PutPlayer({-6, 0, 3});
  StepSeconds(1);
  EXPECT_EQ(guard->AttentionScale(), 0) << "charging, it pays no attention";
}

TEST_F(Guards, TheEndOfAConversationSendsEvenTheDeadBackToDuty) {
  Enter(Yard("robots/watchful", std::vector<Waypoint>{{{0, 0, 3}}}));
  const Ref<Robot> guard = Guard();
  guard->ChangeStateToDieState();
  PutPlayer({0, 0, 2});
  StepSeconds(1);
  EXPECT_EQ(guard->AttentionScale(), 0) << "the dead pay no attention";
  EXPECT_TRUE(IsIn<DieState>(*guard));
  guard->ConversationStart(Player());
  EndConversation();
  EXPECT_TRUE(IsIn<MoveState>(*guard));
}

TEST_F(Guards, ConversationsGiveOrdersByName) {
  Enter(Yard("robots/watchful", std::vector<Waypoint>{{{0, 0, 3}}}));
  engine::Dialogue& dialogue = engine::GetDialogue();
  // Scripts act before `RunScript` returns, as no frame runs before each check. Their order
  // matters: the guard never gets to the charger, so the order outlasts `RobotDie`, and
  // `RobotDuty` resumes it instead of the round.
  EXPECT_TRUE(dialogue.RunScript("RobotCharge('Guard', 4)"));
  EXPECT_TRUE(IsIn<ChargerState>(*Guard()));
  EXPECT_FLOAT_EQ(Guard()->CurrentState().As<ChargerState>()->TimeCharge(), 4);
  dialogue.RunScript("RobotDie('Guard')");
  EXPECT_TRUE(IsIn<DieState>(*Guard()));
  dialogue.RunScript("RobotDuty('Guard')");
  EXPECT_TRUE(IsIn<ChargerState>(*Guard())) << "the order to charge still stands";
  dialogue.RunScript("RobotStand('Guard')");
  EXPECT_TRUE(IsIn<IdleState>(*Guard()));
  EXPECT_TRUE(dialogue.IsTrue("not RobotDie('Nobody')")) << "a robot that is not there takes none";
}

TEST_F(Guards, SwitchedOffAndOnItWatchesAfresh) {
  Enter(Yard("robots/watchful", std::vector<Waypoint>{{{0, 0, 3}}}));
  engine::Node& yard = *Guard()->GetNode().Parent();
  yard.SetActive(false);
  Step();
  // The player arrives while the yard is off, so the chase can only come from what the guard
  // notices after it is switched on again.
  PutPlayer({0, 0, 6});
  yard.SetActive(true);
  ASSERT_TRUE(StepUntil([&] { return IsIn<MoveToPlayerState>(*Guard()); }, 2));
}

}  // namespace
}  // namespace characters::robots
