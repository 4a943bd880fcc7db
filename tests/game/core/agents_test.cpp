/*
 * Pins down the order in which an agent calls its states, and how often an animation mark reports
 * its end. The states append to one diary string that the agent owns, so a whole sequence of calls
 * is compared as a single text. `InitState` registers the states, and `ChangeState` then picks one
 * by its type.
 */
#include "engine/animation/animator.h"
#include "engine/base/fields/fields.h"
#include "game/core/agents/agent_controller.h"
#include "game/core/agents/animation_controller.h"
#include "game/core/agents/animation_marks.h"
#include "tests/support/world_test.h"

namespace core {
namespace {

using AgentsTest = tests::WorldTest;

struct Errand : Transition {
  std::string goal = "well";
};

/// Notes each call in a diary.
template <char Name>
struct NotingState : AbstractState {
  NotingState(engine::Ref<AgentController> agent, engine::Ref<AnimationController> animation,
              std::string& diary)
      : AbstractState(agent, animation), diary(diary) {}

  void Input(engine::Ref<AbstractInput>) override {
    Note("input");
    // The change happens in the middle of A's input: A exits and B enters at once, and the update
    // of the same frame goes to B.
    if (Name == 'A') agentController->ChangeState<NotingState<'B'>>(Errand());
  }
  void Enter(const Transition& transition) override {
    // An `Errand` leaves its goal in the diary, so "B.well" shows that the transition reached the
    // new state with its own type intact.
    Note(transition.As<Errand>() ? transition.As<Errand>()->goal : "enter");
  }
  void Update() override { Note("update"); }
  void Exit() override { Note("exit"); }
  void Note(std::string_view call) { diary += fmt::format("{}.{} ", Name, call); }

  std::string& diary;
};

struct Agent : AgentController {
  void InitState() override {
    AddState<NotingState<'A'>>(diary);
    AddState<NotingState<'B'>>(diary);
    OnChangeState.Add(this, [this] { diary += "changed "; });
  }

  std::string diary;
};

TEST_F(AgentsTest, AStateEnteredFromInputUpdatesInTheSameFrame) {
  const auto agent = engine::Node::Create("Agent")->Add<Agent>();
  Step();
  agent->ChangeState<NotingState<'A'>>();
  Step();
  EXPECT_EQ(agent->diary, "A.enter changed A.input A.exit B.well changed B.update ");
}

TEST_F(AgentsTest, TheCurrentStateCanBeEnteredAgainButAMissingOneCannot) {
  const auto agent = engine::Node::Create("Agent")->Add<Agent>();
  agent->ChangeState<NotingState<'B'>>();
  agent->ChangeState<NotingState<'B'>>();
  // `InitState` adds no state C. The diary shows no further "B.exit", so the throw comes before
  // the current state is left.
  EXPECT_ANY_THROW(agent->ChangeState<NotingState<'C'>>());
  EXPECT_EQ(agent->diary, "B.enter changed B.exit B.enter changed ");
}

TEST_F(AgentsTest, AMarkReportsOnceForEachVisit) {
  const engine::Ref<engine::Node> figure = engine::Node::Create("Figure");
  figure->SetActive(false);
  engine::Animator& animator = *figure->Add<engine::Animator>();
  int ends = 0;
  figure->Add<AnimationController>()->OnAnimationEnd.Add(figure.Get(), [&] { ++ends; });
  auto mark = engine::FromJson<AnimationEndSMB>(R"({"exitAnimation": 0.9})");

  mark.OnStateEnter(animator);
  mark.OnStateUpdate(animator, 0.5f);
  EXPECT_EQ(ends, 0);
  // The visit got only to 0.5 of the 0.9 it needs, so leaving the state makes the report instead.
  mark.OnStateExit(animator);
  EXPECT_EQ(ends, 1);

  mark.OnStateEnter(animator);
  // Reaching exactly 0.9 is enough. Going on to 1.95 and then leaving adds no second report, as
  // both belong to the same visit.
  mark.OnStateUpdate(animator, 0.9f);
  EXPECT_EQ(ends, 2);
  mark.OnStateUpdate(animator, 1.95f);
  mark.OnStateExit(animator);
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace core
