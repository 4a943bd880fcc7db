/*
 * Checks the life of nodes and their components: the order of hooks, activation, destruction,
 * copying, scene changes, reparenting and the messages for mistakes in a tree. Probe components
 * append to one global trace as their hooks run. A test moves the world on with Step and compares
 * what TakeTrace hands over. Taking the trace also empties it, so a comparison covers just what
 * happened since the last one.
 */
#include "engine/base/fields/fields.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using tests::IsNear;

std::string trace;

std::string TakeTrace() { return std::exchange(trace, {}); }

// Deliberately no Component: references and searches by this type have to find a Probe through a
// plain interface.
struct ILamp {
  virtual ~ILamp() = default;
};

/// Writes down each of its hooks.
struct Probe : Component, ILamp {
  static void Describe(Fields<Probe>& fields) {
    fields.Optional("peer", &Probe::peer);
    fields.Optional("lamp", &Probe::lamp);
    fields.Optional("onPoke", &Probe::onPoke);
    fields.Action("Say", &Probe::Say);
  }

  // The trailing space separates the entries, so expected traces end with a space too.
  void Say(const std::string& word) { trace += GetNode().Name() + "." + word + " "; }

  // Naming the peer's node here proves that references are already resolved when OnCreate runs,
  // even to a node whose own hooks have not run yet.
  void OnCreate() override { Say(peer ? "create+" + peer->GetNode().Name() : "create"); }
  void OnEnable() override { Say("enable"); }
  void Start() override { Say("start"); }
  void Update() override {
    // Written before the signal fires, so "update" stays in the trace even if a listener throws or
    // destroys the node.
    Say("update");
    onUpdate();
  }
  void LateUpdate() override { Say("late"); }
  void OnDisable() override { Say("disable"); }
  void OnDestroy() override { Say("destroy"); }

  Ref<Probe> peer;
  Ref<ILamp> lamp;
  Signal<> onPoke;
  Signal<> onUpdate;
};
ENGINE_REGISTER(Probe);

// A refers to its child B by name, as a component, as an interface and as the target of an action.
// B's Probe leaves all of its own references empty.
constexpr std::string_view kPair = R"({"name":"A",
  "components":[{"$type":"Probe","peer":{"$ref":"B"},"lamp":{"$ref":"B"},
                 "onPoke":[{"target":{"$ref":"B"},"action":"Say","argument":"poked"}]}],
  "children":[{"name":"B","position":[0,0,2],"components":[{"$type":"Probe"}]}]})";

class NodeTest : public tests::WorldTest {
 protected:
  // The trace is global and outlives a fixture, so whatever an earlier test left there is dropped
  // first.
  NodeTest() { TakeTrace(); }

  /// The pair, after its first frame.
  Ref<Node> RunningPair() {
    const Ref<Node> node = Spawn(kPair);
    Step();
    TakeTrace();
    return node;
  }
};

TEST_F(NodeTest, HooksRunInSceneOrderWithAllFieldsSet) {
  const Ref<Node> node = Spawn(kPair);
  // Hooks go node by node on creation, while in a frame each kind of hook finishes for both nodes
  // before the next kind begins.
  EXPECT_EQ(TakeTrace(), "A.create+B A.enable B.create B.enable ");
  Step();
  EXPECT_EQ(TakeTrace(), "A.start B.start A.update B.update A.late B.late ");

  node->SetActive(false);
  Step();
  EXPECT_EQ(TakeTrace(), "A.disable B.disable ");
  // Deactivating the parent leaves the child's own switch on; only the combined state turns false.
  EXPECT_TRUE(node->Child(0).IsActiveSelf());
  EXPECT_FALSE(node->Child(0).IsActive());

  node->Get<Probe>()->SetEnabled(false);
  node->SetActive(true);
  Step();
  // A's Probe is disabled by itself, so it stays silent when its node comes back. B gets OnEnable
  // again but no second create or start.
  EXPECT_EQ(TakeTrace(), "B.enable B.update B.late ");
}

TEST_F(NodeTest, CreationWaitsForTheFirstActivation) {
  const Ref<Node> node = Spawn(R"({"name":"A","active":false,"components":[{"$type":"Probe"}]})");
  const Ref<Node> neverActive = node->Instantiate();
  EXPECT_FALSE(FindComponent<Probe>());
  // The node and its copy are both inactive: the plain search misses them and Search::All finds
  // the two.
  EXPECT_EQ(FindComponents<ILamp>(Search::All).size(), 2u);

  neverActive->DestroyNow();
  // A component whose OnCreate never ran gets no OnDestroy either.
  EXPECT_EQ(TakeTrace(), "");
  node->SetActive(true);
  EXPECT_EQ(TakeTrace(), "A.create A.enable ");
}

TEST_F(NodeTest, DestructionWaitsForTheEndOfTheFrameAndTakesTheChildren) {
  const Ref<Node> node = RunningPair();
  // This points at B's Probe, so it shows when the child goes, not just the node that was
  // destroyed.
  const Ref<ILamp> lamp = node->Get<Probe>()->lamp;
  node->Destroy();
  // A second call in the same frame must not run the hooks twice.
  node->Destroy();
  EXPECT_TRUE(lamp);

  Step();
  EXPECT_EQ(TakeTrace(),
            "A.update B.update A.late B.late A.disable B.disable A.destroy B.destroy ");
  EXPECT_FALSE(node);
  EXPECT_FALSE(lamp);
}

TEST_F(NodeTest, CanBeDestroyedLaterOrFromInsideItsOwnHook) {
  const Ref<Node> late = RunningPair();
  late->DestroyAfter(0.5f);
  StepSeconds(0.4);
  EXPECT_TRUE(late);
  // 0.4 + 0.2 = 0.6 seconds have passed by now, more than the 0.5 asked for.
  StepSeconds(0.2);
  EXPECT_FALSE(late);

  const Ref<Node> node = RunningPair();
  // A raw pointer, because a Ref turns empty once its object is destroyed, and the listener still
  // uses the probe after that.
  Probe* probe = node->Get<Probe>().Get();
  probe->onUpdate.Add(probe, [probe] {
    probe->GetNode().DestroyNow();
    probe->Say("after");
  });
  Step();
  // "A.after" shows that the component and its node can still be read until the running hook
  // returns. B gets no update, and neither node a late update.
  EXPECT_EQ(TakeTrace(), "A.update A.disable B.disable A.destroy B.destroy A.after ");
}

TEST_F(NodeTest, AnEmptyReferenceIsLoggedWithThePathAndTheFrameGoesOn) {
  const Ref<Probe> inner = RunningPair()->Child(0).Get<Probe>();
  // B's peer was never set, so this call throws inside B's Update. The error ends that hook alone:
  // B's LateUpdate still follows.
  inner->onUpdate.Add(inner.Get(), [inner] { inner->peer->Say("never"); });
  Step();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("A/B (Probe): an empty reference was used"));
  EXPECT_EQ(TakeTrace(), "A.update B.update A.late B.late ");
}

TEST_F(NodeTest, ACopyLeadsInnerReferencesToItselfAndKeepsOuterOnes) {
  const Ref<Node> original = RunningPair();
  const Ref<Probe> outsider = Node::Create("C")->Add<Probe>();
  // Gives the tree one reference that leads out of it, next to A's references, which lead to its
  // own child.
  original->Child(0).Get<Probe>()->peer = outsider;

  const Ref<Probe> copy = Instantiate(original->Get<Probe>(), Vector3(5, 0, 0), Euler(0, 90, 0));
  Node& child = copy->GetNode().Child(0);
  EXPECT_EQ(copy->peer, child.Get<Probe>());
  EXPECT_EQ(copy->lamp, child.Get<ILamp>());
  EXPECT_EQ(copy->peer->peer, outsider);
  // The child sits 2 ahead of its parent. Turned by 90 degrees about Y, ahead is +X, so 5 + 2 = 7.
  EXPECT_THAT(child.Position(), IsNear(Vector3(7, 0, 0), 1e-5));

  // The new name tells the copy's child from the original B, so the trace shows which of them the
  // copied onPoke listener calls.
  child.SetName("Twin");
  TakeTrace();
  copy->onPoke();
  EXPECT_EQ(TakeTrace(), "Twin.poked ");
}

TEST_F(NodeTest, ASceneChangeSparesKeptNodes) {
  const Ref<Node> old = RunningPair();
  // Created as a child of the old pair, so it has to survive the destruction of its own parent.
  const Ref<Node> kept = Node::Create("Kept", old);
  kept->KeepAcrossScenes();

  const Operation<> change =
      world.ChangeScene("Next", Template(R"({"children":[)" + std::string(kPair) + "]}"));
  EXPECT_FALSE(change.IsDone());
  Step();
  // The old tree is gone before the first hook of the new one runs. The frame may write more ahead
  // of that, hence EndsWith.
  EXPECT_THAT(TakeTrace(), testing::EndsWith("B.destroy A.create+B A.enable B.create B.enable "));
  EXPECT_TRUE(change.IsDone());
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPoseAndAZeroScaleMakesNoNaN) {
  const Ref<Node> parent = Spawn(R"({"position":[1,2,3],"rotation":[0,90,0],"scale":[1,2,4]})");
  const Ref<Node> node = Spawn(R"({"position":[4,5,6],"scale":[3,3,3]})");
  // The local values must make up for the parent: its scale of (1, 2, 4) and its turn would
  // otherwise show in the node's world pose.
  node->SetParent(parent);
  EXPECT_THAT(node->Position(), IsNear(Vector3(4, 5, 6), 1e-4));
  EXPECT_THAT(node->Forward(), IsNear(kForward, 1e-4));
  EXPECT_THAT(node->WorldScale(), IsNear(Vector3(3), 1e-4));
  // The node is already the parent's child, so this would close a loop.
  EXPECT_THROW(parent->SetParent(node), Error);

  parent->SetLocalScale({});
  node->SetParent(parent);
  // Under a scale of zero no local position can lead to (9, 9, 9). The local position must come
  // out as zero, not NaN, so the node lands on the parent's (1, 2, 3) once the scale is back.
  node->SetPosition({9, 9, 9});
  parent->SetLocalScale(Vector3(1));
  EXPECT_THAT(node->Position(), IsNear(Vector3(1, 2, 3), 1e-4));
}

TEST_F(NodeTest, MistakesInATreeNameTheNode) {
  // Each component is put on Inner, which has two siblings called Twin, so that name is ambiguous.
  // The reference "." means the component's own node.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"$type":"Prob"})", R"(node Top/Inner: unknown type "Prob")"},
      {R"({"$type":"Probe","peer":{"$ref":"Gone"}})",
       R"(Inner: Probe: peer: there is no node "Gone")"},
      {R"({"$type":"Probe","peer":{"$ref":"Top"}})", R"("Top" is no Probe)"},
      {R"({"$type":"Probe","peer":{"$ref":"Twin"}})", "could mean Top/Twin or Top/Twin"},
      {R"({"$type":"Probe","onPoke":[{"target":{"$ref":"."},"action":"Sing"}]})", "no action"},
      {R"({"$type":"Probe","onPoke":[{"target":{"$ref":"."},"action":"Say"}]})",
       "needs an argument"},
  };
  for (const auto& [component, message] : cases) {
    const std::string json = R"({"name":"Top","children":[{"name":"Twin"},{"name":"Twin"},)"
                             R"({"name":"Inner","components":[)" +
                             component + "]}]}";
    // Building the Template already throws; nothing has to be spawned to find the mistake.
    EXPECT_THAT([&] { Template(json); }, ThrowsMessage<Error>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace engine
