/*
 * Checks when routines resume, nest, stop and fail. Runner's routines append to its trace, so the
 * string shows both the order of events and how far each routine got. StartRoutine runs a routine
 * at once up to its first real wait, and the frames made by Step carry it on from there.
 */
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Runner : Component {
  // The parameters are taken by value because they live on in the coroutine while it waits; a
  // reference to a caller's temporary would dangle.
  Routine Say(std::string word, Wait wait) {
    co_await wait;
    trace += word;
  }

  Routine Count() {
    for (int count = 0;; ++count) {
      trace += std::to_string(count);
      co_await NextFrame();
    }
  }

  // Takes a wait, a routine, a handle or an operation. A lone "(" in the trace means that the
  // awaited thing never came back.
  template <class Awaited>
  Routine Around(Awaited awaited) {
    trace += "(";
    co_await std::move(awaited);
    trace += ")";
  }

  Routine StopItself() {
    co_await NextFrame();
    handle.Stop();
    trace += "on";
  }

  Routine Fail() {
    co_await NextFrame();
    throw Error("no water");
  }

  std::string trace;
  RoutineHandle handle;
};

class RoutineTest : public tests::WorldTest {
 protected:
  Ref<Node> node = Node::Create("Field");
  // Initialised from node, so it must stay declared after it.
  Ref<Runner> runner = node->Add<Runner>();
};

TEST_F(RoutineTest, WaitsThatEndTogetherResumeInTheOrderTheyBegan) {
  runner->StartRoutine(runner->Say("z", EndOfFrame()));
  runner->StartRoutine(runner->Say("a", Seconds(2 * kFrameSeconds)));
  runner->StartRoutine(runner->Say("b", RealSeconds(1.5 * kFrameSeconds)));
  runner->StartRoutine(runner->Count());
  Step();
  runner->StartRoutine(runner->Say("c", Seconds(0)));
  Step();
  // Count writes 0 on starting and 1 in the first frame, which z closes. In the second frame a and
  // b are due, having waited since before the first; Count's wait began during the first frame and
  // c's after it.
  EXPECT_EQ(runner->trace, "01zab2c");
}

TEST_F(RoutineTest, AStallHoldsBackGameSecondsButNotRealOnes) {
  runner->StartRoutine(runner->Say("game", Seconds(2)));
  runner->StartRoutine(runner->Say("real", RealSeconds(2)));
  // One single frame of 5 seconds. Real time passes the 2 seconds, but game time is credited with
  // less than 2.
  world.Step(5);
  EXPECT_EQ(runner->trace, "real");
}

TEST_F(RoutineTest, WaitsForNestedAndStartedRoutinesWithoutLosingAFrame) {
  runner->StartRoutine(
      runner->Around(runner->Around(runner->Say("now", Until([] { return true; })))));
  // No Step has run yet: a condition that already holds costs no frame, even two routines deep.
  EXPECT_EQ(std::exchange(runner->trace, {}), "((now))");

  const RoutineHandle started = runner->StartRoutine(runner->Around(runner->Say("x", NextFrame())));
  runner->StartRoutine(runner->Around(started));
  Step();
  // The first routine ends in this frame, and the one waiting on its handle closes its bracket in
  // the same frame.
  EXPECT_EQ(runner->trace, "((x))");
}

TEST_F(RoutineTest, WaitsForAnOperation) {
  const Operation<int> operation;
  runner->StartRoutine(runner->Around(operation));
  Step(3);
  EXPECT_EQ(runner->trace, "(");
  // Around holds a copy of the operation, so copies share one state. A failure ends the wait just
  // as a result would.
  operation.Fail("offline");
  Step();
  EXPECT_EQ(runner->trace, "()");
}

TEST_F(RoutineTest, OutlivesDisablingButNotDeactivation) {
  const RoutineHandle handle = runner->StartRoutine(runner->Count());
  runner->SetEnabled(false);
  Step();
  node->SetActive(false);
  // On an inactive node the routine does not even run to its first wait, or the trace would hold
  // another 0.
  EXPECT_FALSE(runner->StartRoutine(runner->Count()).IsRunning());
  node->SetActive(true);
  Step(2);
  // 1 came while the component was merely disabled. Reactivating the node does not revive the
  // stopped routine.
  EXPECT_EQ(runner->trace, "01");
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StopsByHandleOrWithAllOfItsComponent) {
  runner->StartRoutine(runner->Say("a", NextFrame())).Stop();
  runner->StartRoutine(runner->Say("b", NextFrame()));
  Step();
  runner->StartRoutine(runner->Say("c", NextFrame()));
  runner->StopAllRoutines();
  Step();
  EXPECT_EQ(runner->trace, "b");
}

TEST_F(RoutineTest, OneStoppedFromInsideRunsOnButNeverReturnsToItsOuterRoutine) {
  // The handle is that of the outer routine. StopItself waits a frame before using it, so it is
  // assigned by then.
  runner->handle = runner->StartRoutine(runner->Around(runner->StopItself()));
  Step(3);
  EXPECT_EQ(runner->trace, "(on");
}

TEST_F(RoutineTest, AFailureEndsTheWholeNestAndIsLogged) {
  runner->StartRoutine(runner->Around(runner->Fail()));
  runner->StartRoutine(runner->Say("other", NextFrame()));
  Step(2);
  // The missing ")" shows that the error ended the outer routine too, while the unrelated one went
  // on.
  EXPECT_EQ(runner->trace, "(other");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Field (a routine of Runner): no water"));
}

}  // namespace
}  // namespace engine
