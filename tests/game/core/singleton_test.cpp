/*
 * Checks the life of a singleton component: which copy survives a scene change, when the instance
 * is gone, and that it wakes once however early it is looked up. Manager counts its awakenings and
 * starts in static members, which the fixture resets, and LoadSceneWithManager brings a new copy
 * in with each scene.
 */
#include "game/core/singleton.h"

#include "tests/support/world_test.h"

namespace core {
namespace {

struct Manager : Singleton<Manager> {
  explicit Manager(bool survives) { dontDestroyOnLoad = survives; }
  void AwakeSingletone() override { ++awakenings; }
  void Start() override { ++starts; }

  static inline int awakenings = 0;
  static inline int starts = 0;
};

/// Looks the manager up while the scene is being created.
struct EarlyUser : engine::Component {
  void OnCreate() override { EXPECT_TRUE(Manager::Instance() && Manager::awakenings == 1); }
};

class SingletonTest : public tests::WorldTest {
 protected:
  // The counters are static and outlive a test, so without this reset the counts would depend on
  // which tests ran before.
  SingletonTest() { Manager::awakenings = Manager::starts = 0; }

  void LoadSceneWithManager(bool survives) {
    auto scene = Template(R"({"children": [{"name": "Managers"}]})");
    // The component is added in code because its constructor takes the flag. The scene is still a
    // template here, so the copy wakes only with the scene.
    scene->Child(0).Add(std::make_unique<Manager>(survives));
    world.ChangeScene("Scene", std::move(scene));
    Step(3);
  }
};

TEST_F(SingletonTest, ASurvivorStaysAndItsLaterCopyNeverStarts) {
  LoadSceneWithManager(true);
  const engine::Ref<Manager> first = Manager::Instance();
  LoadSceneWithManager(true);

  EXPECT_THAT(engine::FindComponents<Manager>(engine::Search::All), testing::ElementsAre(first));
  EXPECT_EQ(Manager::awakenings, 1);
  EXPECT_EQ(Manager::starts, 1);
}

TEST_F(SingletonTest, AnOrdinaryManagerGoesWithItsScene) {
  EXPECT_FALSE(Manager::Instance());
  LoadSceneWithManager(false);
  LoadSceneWithManager(false);
  EXPECT_EQ(Manager::awakenings, 2);

  world.ChangeScene("Empty", Template("{}"));
  Step();
  EXPECT_FALSE(Manager::Instance());
}

TEST_F(SingletonTest, ALookupAheadOfItsCreationWakesItOnce) {
  const engine::Ref<engine::Node> node = engine::Node::Create("Managers");
  // While the node is inactive neither component is created. Activation then creates them in the
  // order they were added, so EarlyUser looks the manager up before the manager's own turn, which
  // must not wake it again.
  node->SetActive(false);
  node->Add<EarlyUser>();
  node->Add(std::make_unique<Manager>(false));
  node->SetActive(true);
  EXPECT_EQ(Manager::awakenings, 1);
}

}  // namespace
}  // namespace core
