/*
 * Runs small figures through the animation system and reads the outcome from two places: the
 * height of the joint "Arm", which tells what clips are posed and how they are blended, and the
 * text of a Diary, which tells what events, actions and state changes were raised and in what
 * order. The fixture adds three clips of distinct heights and a graph of two states; a test then
 * makes a figure with an Animator or a Timeline, steps the world and compares. The newest figure
 * is shared state, read by the helpers.
 */
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/assets/assets.h"
#include "engine/base/fields/fields.h"
#include "engine/models/clip.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using tests::IsNear;

// Logs words in the order they arrive, each followed by a space. Clips reach it through the action
// "Step" and timelines through "Note", so both names must match the ones used in the JSON and in
// the clip events.
struct Diary : Component {
  static void Describe(Fields<Diary>& fields) {
    fields.Action("Step", &Diary::Step);
    fields.Action("Note", &Diary::Note);
  }

  void Step() { Note("step"); }
  void Note(const std::string& word) {
    text += word + " ";
    if (copy) *copy += word + " ";
  }

  std::string text;
  std::string* copy = nullptr;  ///< Also written, for a figure that is destroyed.
};
ENGINE_REGISTER(Diary);

// Writes a state's life into the Diary on the animator's own node, so a figure whose graph enters
// "Wave" needs both components.
struct Witness : StateBehaviour {
  void OnStateEnter(Animator& animator) override { animator.GetComponent<Diary>()->Note("enter"); }
  void OnStateExit(Animator& animator) override { animator.GetComponent<Diary>()->Note("exit"); }
  void OnStateUpdate(Animator& animator, float time) override {
    // Before 0.5 the test on time fails first and the flag stays as it is. From then on
    // std::exchange sets it and returns the old value, so "half" is noted at the first such update
    // and not at the later ones.
    if (time >= 0.5f && !std::exchange(isHalfWay, true))
      animator.GetComponent<Diary>()->Note("half");
  }

  bool isHalfWay = false;
};
ENGINE_REGISTER(Witness);

class AnimationTest : public tests::WorldTest {
 protected:
  // The heights 0, 4 and 10 are far enough apart for ArmHeight to reveal the mix. "Speed" blends
  // from idle to walk, which is reached at 1. The transition to "Wave" names no state to start
  // from and fades for 0.5; the way back waits for the clip's end and does not fade.
  AnimationTest() {
    AddClip("idle", 0, 1, true);
    AddClip("walk", 4, 0.5f, true, {{"Step", 0}, {"Step", 0.25f}});
    AddClip("wave", 10, 1, false);
    assets.AddJson("graph", R"({"$type":"AnimationGraph","parameters":["Speed"],"triggers":["Wave"],
      "states":[{"name":"Move","blendBy":"Speed","clips":[{"clip":"idle"},{"clip":"walk","at":1}]},
                {"name":"Wave","clips":[{"clip":"wave"}],"behaviours":[{"$type":"Witness"}]}],
      "transitions":[{"to":"Wave","when":[{"parameter":"Wave"}],"fade":0.5},
                     {"from":["Wave"],"to":"Move","exitTime":1,"fade":0}]})");
  }

  /// A clip that holds the joint "Arm" at one height.
  void AddClip(std::string name, float height, float length, bool isLooping,
               std::vector<ClipEvent> events = {}) {
    // A single key at time 0 keeps the joint at that height for the whole clip.
    const JointTrack arm{.joint = "Arm", .position = {{0}, {{0, height, 0}}}};
    assets.Add(name, std::make_unique<Clip>(Motion{name, length, isLooping, {arm}, events}));
  }

  // Points the member figure at the new node, so after two calls ArmHeight and TakeDiary speak of
  // the second figure. The leg hangs straight: thigh at height 2, shin at 1, foot at 0.
  Ref<Node> Figure(const std::string& component) {
    assets.AddJson("figure", R"({"components":[{"$type":"Diary"},)" + component + R"(],"children":[
      {"name":"Arm"}, {"name":"Lamp"},
      {"name":"Thigh","position":[0,2,0],"children":[{"name":"Shin","position":[0,-1,0],
        "children":[{"name":"LeftFoot","position":[0,-1,0]}]}]}]})");
    figure = LoadAsset<Node>("figure")->Instantiate();
    return figure;
  }

  Ref<Animator> Walker() {
    return Figure(R"({"$type":"Animator","graph":"graph"})")->Get<Animator>();
  }
  float ArmHeight() const { return figure->Find("Arm")->Position().y; }
  // Empties the diary as it reads it, so the next check sees only words noted since.
  std::string TakeDiary() { return std::exchange(figure->Get<Diary>()->text, {}); }

  Assets& assets = GetSystem<Assets>();
  Ref<Node> figure;
};

TEST_F(AnimationTest, BlendsByAParameterAndRaisesEachEventOnceWithNothingDrawn) {
  const Ref<Animator> animator = Walker();
  animator->SetFloat(Animator::Hash("Speed"), 1);
  // The walk lasts 0.5 s and has events at 0 and 0.25, so 0.9 s passes 0, 0.25, 0.5 and 0.75: four
  // steps. The single long frame after it goes to 1.15 and passes only 1.0.
  StepSeconds(0.9);
  EXPECT_EQ(TakeDiary(), "step step step step ");
  world.Step(0.25);
  EXPECT_EQ(TakeDiary(), "step ");

  // At a quarter of the way the arm stands at 0.75 * 0 + 0.25 * 4 = 1. Idle now outweighs the
  // walk, whose steps are no longer raised.
  animator->SetFloat(Animator::Hash("Speed"), 0.25f);
  StepSeconds(2);
  EXPECT_FLOAT_EQ(ArmHeight(), 1);
  EXPECT_EQ(TakeDiary(), "");
}

TEST_F(AnimationTest, ATriggerCrossFadesOnceAndTellsTheStatesBehaviours) {
  const Ref<Animator> animator = Walker();
  Step();
  animator->SetTrigger(Animator::Hash("Wave"));
  // Half of the 0.5 s fade is over, so the arm is midway between idle at 0 and wave at 10.
  StepSeconds(0.25);
  EXPECT_EQ(animator->StateName(), "Wave");
  EXPECT_NEAR(ArmHeight(), 5, 0.01);

  // Long enough for the wave to end and for a trigger that was not used up to start another one,
  // which would show as a second "enter".
  StepSeconds(3);
  EXPECT_EQ(animator->StateName(), "Move");
  EXPECT_EQ(TakeDiary(), "enter half exit ");

  animator->SetTrigger(Animator::Hash("Wave"));
  Step();
  // Switching the figure off leaves the state at once, so "exit" comes though the clip has hardly
  // begun and "half" was not reached.
  figure->SetActive(false);
  EXPECT_EQ(TakeDiary(), "enter exit ");

  // A figure destroyed in the middle of a state leaves it without a word.
  figure->SetActive(true);
  animator->SetTrigger(Animator::Hash("Wave"));
  Step();
  std::string lastWords;
  // Set after the step that enters "Wave", so only words from the destruction can land here. The
  // string outlives the node, whose own diary could no longer be read.
  figure->Get<Diary>()->copy = &lastWords;
  figure->DestroyNow();
  EXPECT_EQ(lastWords, "");
}

TEST_F(AnimationTest, APlacedFootReachesItsGoalWithTheKneeForward) {
  const Ref<Animator> animator = Walker();
  // Within reach: from the hip at (0, 2, 0) it is sqrt(0.09 + 1.96), about 1.43, while the leg is
  // 2 long. With two bones of length 1, the knee must stand about 0.7 off the line from hip to
  // foot, hence the check for more than 0.5 forward.
  const Vector3 goal{0.3f, 0.6f, 0};
  animator->onPosed.Add(animator.Get(),
                        [goal](Animator& posed) { posed.PlaceFoot(Foot::Left, goal, {}); });
  Step();
  EXPECT_THAT(figure->Find("LeftFoot")->Position(), IsNear(goal, 1e-3));
  EXPECT_GT(figure->Find("Shin")->Position().z, 0.5f);
}

// As a rider on the player's seat is: the carrier's clips, first played while it is aboard, would
// find its joints by their names too, and pose them for as long as the carrier lived.
TEST_F(AnimationTest, AFigurePosesOnlyItsOwnJointsAndNotThoseOfOneThatItCarries) {
  // The rider is made first so that the member figure ends up as the carrier, the one whose arm
  // ArmHeight measures.
  const Ref<Node> rider = Figure(R"({"$type":"Animator","graph":"graph"})");
  const Ref<Animator> carrier = Walker();
  rider->SetParent(figure->Find("Lamp"));
  carrier->SetTrigger(Animator::Hash("Wave"));
  StepSeconds(0.25);
  ASSERT_NEAR(ArmHeight(), 5, 0.01);
  EXPECT_FLOAT_EQ(rider->Find("Arm")->LocalPosition().y, 0) << "carried";

  rider->SetParent(nullptr);
  // Lets the first wave end, so that the trigger starts a new one with the rider no longer below
  // the carrier.
  StepSeconds(3);
  carrier->SetTrigger(Animator::Hash("Wave"));
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(rider->Find("Arm")->LocalPosition().y, 0) << "set down";
}

TEST_F(AnimationTest, ATimelinePlaysPausesAndSeeksPastItsCues) {
  const Ref<Timeline> timeline = Figure(R"({"$type":"Timeline","tracks":[
    {"$type":"TransformTrack","target":{"$ref":"Lamp"},"keys":[
      {"time":0,"position":[0,0,0]},{"time":4,"position":[8,0,0],"isEased":false}]},
    {"$type":"ActivationTrack","target":{"$ref":"Lamp"},"keys":[{"time":3,"active":true}]},
    {"$type":"AnimationTrack","target":{"$ref":"."},"keys":[
      {"time":0,"clip":"walk"},{"time":2,"clip":"wave"}]},
    {"$type":"ActionTrack","keys":[
      {"time":0,"action":{"target":{"$ref":"."},"action":"Note","argument":"first"}},
      {"time":2,"action":{"target":{"$ref":"."},"action":"Note","argument":"skipped"}},
      {"time":4,"action":{"target":{"$ref":"."},"action":"Note","argument":"last"}}]}]})")
                                     ->Get<Timeline>();
  const Ref<Node> lamp = figure->Find("Lamp");
  // At double speed the half second of play reaches time 1: the lamp is at 8 * 1 / 4 = 2, still
  // inactive before its key at 3, and the arm holds the walk's 4. The second spent paused must
  // change none of this.
  timeline->SetSpeed(2);
  timeline->Play();
  StepSeconds(0.5);
  timeline->Pause();
  StepSeconds(1);
  EXPECT_NEAR(lamp->Position().x, 2, 1e-3);
  EXPECT_FALSE(lamp->IsActive());
  EXPECT_EQ(ArmHeight(), 4);

  // Jumps over the cue at 2, which is not raised, while the tracks that hold a state take the one
  // due at 3: the lamp is on and the wave has replaced the walk.
  timeline->Seek(3);
  EXPECT_TRUE(lamp->IsActive());
  EXPECT_EQ(ArmHeight(), 10);
  timeline->Play();
  // One second at double speed would lead to 5, but the timeline stops at its end, 4, with the
  // lamp exactly on its last key and the last cue raised.
  StepSeconds(1);
  EXPECT_FALSE(timeline->IsPlaying());
  EXPECT_EQ(lamp->Position().x, 8);
  EXPECT_EQ(TakeDiary(), "first last ");
}

}  // namespace
}  // namespace engine
